/*
 * Builds the animations of people with guns. The legs come from a `Footwork` or a plain stance,
 * and the builders put an upper body over them: carrying, watching, shooting or reloading. The gun
 * is posed first, relative to the shoulders, and the hands are then placed from points in the
 * gun's own space, which keeps them on it however it moves. `gangsterActs` and `gunmanActs` put
 * the results together under the names of the two casts.
 */
#include "Acts.h"
#include "Falls.h"
#include "Gait.h"

namespace kf::bake {
namespace {

enum class Action { Magazine, Pump };

/// What the legs do under an upper body that is busy with something else.
struct Footwork {
    // Seconds in one cycle. Callers may pass a phase beyond 1, as `reload` does, so `stance` has
    // to repeat.
    float period;
    std::function<Stance(float phase)> stance;
};

/// A way of holding a gun in both hands: where it is from between the shoulders, and how the chest turns for it.
struct Carry {
    Vec3 position;
    Vec3 angles;
    float chestYaw;

    Pose pose() const { return {position, fromEuler(angles)}; }
};

// In the angles x is the pitch, and positive points the muzzle down: `LowReady` at 22 looks at the
// ground, `HighReady` at -52 at the sky.
constexpr Carry Shouldered{{0.095f, 0.085f, 0.235f}, {0, 0, 0}, 36};
constexpr Carry LowReady{{0.075f, -0.13f, 0.235f}, {22, -26, 0}, 22};
constexpr Carry Patrol{{0.07f, -0.2f, 0.235f}, {20, -62, -8}, 8};
constexpr Carry Port{{0.07f, -0.17f, 0.25f}, {-24, -56, 0}, 10};
constexpr Carry HighReady{{0.09f, -0.13f, 0.27f}, {-52, -28, 0}, 16};
constexpr Carry Loading{{0.1f, -0.09f, 0.29f}, {-24, -30, -28}, 16};

constexpr Vec3 ForeGrip{0, -0.025f, 0.27f};
constexpr Vec3 PumpStroke{0, 0, -0.085f};
// Unlike the two points above, this one is on the body, in the space of `Carry::position`. The
// drills convert it to the gun's space with `localPoint`.
constexpr Vec3 Pouch{-0.1f, -0.4f, 0.13f};

// A pose in the gun's space, from which `gunInHand` also works out how the gun sits in the hand,
// so a change here moves both.
Reach triggerHand()
{
    return hand(Right, {0.026f, -0.085f, -0.125f}, {-0.05f, 0.15f, 1}, Axis::up, {0.9f, -1, -0.3f});
}

/// The left hand cupped under a point of the gun.
Reach supportHand(Vec3 under)
{
    Reach reach = hand(Left, {0.055f, -0.05f, -0.055f}, {-0.7f, 0.25f, 0.65f}, {0.6f, 0.15f, 0.75f}, {0.45f, -1, 0});
    reach.end.position += under;
    return reach;
}

// Replaces both hands, the left first to match the indices `Left` and `Right`. Anything that poses
// the hands has to come before this call or be lost.
Stance holding(Stance stance, const Pose& gun, Vec3 leftHand = ForeGrip)
{
    stance.hands = {supportHand(leftHand), triggerHand()};
    for (Reach& reach : stance.hands)
        reach.end = gun * reach.end;
    return stance;
}

/// The gun swings with whatever twist the chest already has.
Stance carrying(Stance stance, const Carry& carry)
{
    // Read before the carry's own yaw is added, as the carry's position already allows for that.
    // If a stride twists the chest by 5 under `Port`, the chest ends at 15 but the gun swings by 5
    // only.
    const Pose swing{.rotation = fromEuler({0, stance.chest.y, 0})};
    stance.chest.y += carry.chestYaw;
    return holding(stance, swing * carry.pose());
}

/// Takes nothing of the upper body from `stance`, so the aim is the same over any legs. `kick` is from 0 to 1.
Stance aiming(Stance stance, float pitch, float kick, Vec3 pump = {})
{
    // Half of the pitch goes to the chest and most of it to the head. At pitch -22 without kick
    // the chest leans 7 - 11 = -4 and the head 9 - 19.8 = -10.8, so the eyes follow the barrel.
    stance.chest = {7 + pitch * 0.5f - 4 * kick, Shouldered.chestYaw + 3 * kick, pitch * 0.25f};
    stance.head = {9 + pitch * 0.9f - 2 * kick, 6, -11};
    stance.gunPart = pump;
    // Multiplied in last, so it acts along the gun's own bore at any pitch: back by 0.03 and up by
    // 3.5 degrees for a full kick.
    const Pose recoil{{0, 0, -0.03f * kick}, fromEuler({-3.5f * kick, 0, 0})};
    // The same offset moves the gun's part and the left hand, so the hand stays on the pump.
    return holding(stance, Pose{.rotation = fromEuler({pitch, 0, 0})} * Shouldered.pose() * recoil, ForeGrip + pump);
}

Stance braced()
{
    Stance stance = standing();
    stance.hips = {0, 0.925f, 0};
    stance.pelvis = {4, 28, 0};
    stance.chest.x = 6;
    stance.feet = {planted(Left, 0.14f, 0.21f, -10), planted(Right, 0.18f, -0.2f, 48)};
    return stance;
}

Footwork still(const Stance& stance, float period)
{
    // The stance is captured by value because the function is kept in an act and outlives this
    // call.
    return {period, [=](float phase) { return breathing(stance, phase, 0.7f); }};
}

Footwork moving(const Gait& gait)
{
    return {gait.period, [=](float phase) { return striding(gait, phase); }};
}

Act carry(std::string name, const Footwork& legs, const Carry& how)
{
    // The act is as long as one leg cycle, so it loops without a jump in the step.
    return cycle(std::move(name), legs.period, [=](float phase) { return carrying(legs.stance(phase), how); });
}

/// Looks one way, then the other.
float glance(float phase)
{
    // Rests at 0 before 0.1 and after 0.94, so the loop closes with the head straight.
    static const Keys<float> keys{{0.1f, 0}, {0.22f, -1}, {0.42f, -1}, {0.6f, 0.8f}, {0.8f, 0.8f}, {0.94f, 0}};
    return keys(phase);
}

Stance watching(Stance stance, float phase, float range)
{
    // Two breaths to one look round. With a range of 22 the head turns by 22 to the first side and
    // the chest by 4.4; `carrying` then reads that chest turn and swings the gun by it too.
    stance = breathing(stance, 2 * phase);
    stance.head.y += range * glance(phase);
    stance.chest.y += 0.2f * range * glance(phase);
    stance.hips.x += 0.02f * wave(phase);
    return stance;
}

Act watch(std::string name, const Stance& stance, const Carry& how, float range)
{
    return cycle(std::move(name), 4, [=](float phase) { return carrying(watching(stance, phase, range), how); });
}

Act shoot(std::string name, const Footwork& legs, Action action, float pitch)
{
    // Times are phases, so the rate of fire follows the leg cycle: two shots a period, 0.8 seconds
    // apart for a period of 1.6. The kick is back at 0 before the loop restarts.
    const Keys<float> burst{{0, 0},    {0.06f, 0.7f, Ease::Out}, {0.3f, 0},
                            {0.5f, 0}, {0.56f, 0.5f, Ease::Out}, {0.8f, 0}};
    // One shot a period, with a peak of 1.7 that pushes the gun back by 0.051 and its muzzle up by
    // about 6 degrees. The pump stroke starts at 0.4, just as this has died away.
    const Keys<float> blast{{0, 0}, {0.06f, 1.7f, Ease::Out}, {0.4f, 0}};
    const Keys<Vec3> pump{{0.4f, {}}, {0.56f, PumpStroke}, {0.74f, {}}};
    return cycle(std::move(name), legs.period, [=](float phase) {
        return action == Action::Pump ? aiming(legs.stance(phase), pitch, blast(phase), pump(phase))
                                      : aiming(legs.stance(phase), pitch, burst(phase));
    });
}

Act atHalfSpeed(const Act& act)
{
    // Twice as long and read at half the time, so legs and shots slow down together.
    return {act.name, act.length * 2, [=](float time) { return act.stance(time / 2); }};
}

/// The paths of the left hand and of the gun's moving part, in the gun's space.
struct Drill {
    Keys<Vec3> leftHand;
    Keys<Vec3> part;
};

Drill magazineDrill()
{
    const Vec3 well{-0.01f, -0.15f, 0.11f}, handle{-0.02f, 0.03f, 0.13f};
    // Chosen so that `well + stowed` is exactly the pouch. This holds while the gun is in the
    // `Loading` pose, which `reload` keeps from 0.3 to 2.05, so the visits to the pouch have to
    // lie within that time.
    const Vec3 drawn{-0.02f, -0.13f, 0.03f}, stowed = Loading.pose().localPoint(Pouch) - well;
    // From 0.25 to 1.66 both paths share their times, offsets and easing and differ only by
    // `well`, so the magazine stays in the hand. Change a key in one and change it in the other.
    return {{{0, ForeGrip},
             {0.25f, well},
             {0.48f, well + drawn},
             {0.85f, well + stowed},
             {1.05f, well + stowed},
             {1.48f, well + drawn},
             {1.66f, well, Ease::In},
             {1.9f, handle},
             {2.02f, handle + PumpStroke},
             {2.35f, ForeGrip}},
            {{0.25f, {}}, {0.48f, drawn}, {0.85f, stowed}, {1.05f, stowed}, {1.48f, drawn}, {1.66f, {}, Ease::In}}};
}

Drill pumpDrill()
{
    const Vec3 gate{0, -0.05f, 0.07f}, pouch = Loading.pose().localPoint(Pouch);
    // Three trips from pouch to gate, half a second apart, then one stroke of the pump in which
    // hand and part move together.
    return {{{0, ForeGrip},
             {0.3f, pouch},
             {0.55f, gate},
             {0.8f, pouch},
             {1.05f, gate},
             {1.3f, pouch},
             {1.55f, gate},
             {1.8f, ForeGrip},
             {1.96f, ForeGrip + PumpStroke},
             {2.12f, ForeGrip}},
            {{1.8f, {}}, {1.96f, PumpStroke}, {2.12f, {}}}};
}

Act reload(std::string name, const Footwork& legs, Action action)
{
    constexpr float Length = 2.4f;
    const Drill drill = action == Action::Pump ? pumpDrill() : magazineDrill();
    // Starts and ends at 0, in the aim of `shoot` without kick, so a reload can be joined to
    // shooting without a jump.
    const Keys<float> lowered{{0, 0}, {0.3f, 1}, {2.05f, 1}, {Length, 0}};
    return {std::move(name), Length, [=](float time) {
                // The legs keep their own pace under the fixed 2.4 seconds: with a period of 0.8
                // the phase runs to 3.
                const Stance under = legs.stance(time / legs.period);
                Stance busy = under;
                // Added to the chest, so the twist of the stride remains, while the head is set
                // outright to look down at the gun.
                busy.chest += Vec3{6, Loading.chestYaw, 0};
                busy.head = {28, -4, 0};
                Stance stance = between(aiming(under, 0, 0), busy, lowered(time));
                stance.gunPart = drill.part(time);
                // The gun's pose is blended by itself and the hands are placed anew from it.
                // Blending the hands of two stances instead would let them slide off the gun
                // between the ends.
                return holding(stance, between(Shouldered.pose(), Loading.pose(), lowered(time)), drill.leftHand(time));
            }};
}

Stance gunDangling(Stance stance, float swing)
{
    // Moves only the right hand, with no gun pose to follow: here the gun goes where the hand
    // goes. The left hand stays as the stance has it.
    stance.hands[Right] =
        hand(Right, {0.3f, -0.5f, 0.08f + 0.09f * swing}, {0.05f, -0.75f, 1 + 0.2f * swing}, Axis::up, {0.4f, 0, -1});
    return stance;
}

Stance gunOnShoulder(Stance stance)
{
    stance.hands = {hand(Left, {0.22f, -0.39f, 0.02f}, {-0.4f, -0.7f, 0.6f}, {0, 0.5f, 1}, {1, 0, -0.4f}),
                    hand(Right, {0.25f, -0.07f, 0.27f}, {0, 1, -0.5f}, {0, -0.5f, -1}, {0.3f, -1, 0.2f})};
    return stance;
}

void addGangsterActs(std::vector<Act>& acts, const std::string& gun, Action action)
{
    const bool pump = action == Action::Pump;
    const float shotPeriod = pump ? 1.15f : 1.6f;
    const Footwork stand = still(braced(), shotPeriod), crouch = still(kneeling(), shotPeriod);
    constexpr float Upward = -22;
    // Some of the upward acts are spelled out because their names don't follow the pattern of the
    // rest or the case of `gun`. They have to be kept letter for letter by whoever looks acts up
    // by name.
    acts.insert(
        acts.end(),
        {carry("run_" + gun, moving(Run), Port), carry("hide_stand_walk_" + gun, moving(Sneak), LowReady),
         watch("idle_crouch_" + gun, kneeling(), LowReady, 22), watch("idle_stand_" + gun, braced(), LowReady, 22),
         watch("hide_stand_idle_" + gun, braced(), HighReady, 40),
         shoot("walk_shootfront_" + gun, moving(Walk), action, 0),
         atHalfSpeed(shoot("run_shootfront_" + gun, moving(Run), action, 0)),
         shoot("stand_shootfront_" + gun, stand, action, 0), shoot("crouch_shootfront_" + gun, crouch, action, 0),
         shoot(pump ? "walk_shootup_ShotGun" : "walk_shootup_Ak47", moving(Walk), action, Upward),
         atHalfSpeed(shoot("run_shootup_" + gun, moving(Run), action, Upward)),
         shoot(pump ? "stand_stootup_ShotGun" : "stand_shootup_AK47", stand, action, Upward),
         shoot(pump ? "crouch_shootup_ShotGun" : "crouch_shootup_Ak47", crouch, action, Upward),
         reload("run_reload_" + gun, moving(Run), action), reload("stand_reload_" + gun, stand, action),
         reload("crouch_reload_" + gun, crouch, action)});
}

} // namespace

Pose gunInHand()
{
    const Pose grip = triggerHand().end;
    // The inverse of the hand's pose in the gun's space: the gun's origin as seen from the hand,
    // and the conjugate, which undoes a unit rotation.
    return {grip.localPoint({}), glm::conjugate(grip.rotation)};
}

std::vector<Act> gangsterActs()
{
    // Deaths set out from the same low carry as the idle acts, so the fall begins in a stance
    // already seen.
    const Stance upright = carrying(braced(), LowReady), low = carrying(kneeling(), LowReady);
    std::vector<Act> acts{
        cycle("idle_stand_free1", 5, [](float phase) { return gunDangling(watching(standing(), phase, 42), 0); }),
        cycle("idle_stand_free2", 5, [](float phase) { return gunOnShoulder(watching(standing(), phase, 30)); }),
        cycle("walk_free", Walk.period,
              [](float phase) { return gunDangling(striding(Walk, phase), wave(phase + 0.28f)); }),
        carry("walk_free_AK47", moving(Walk), Patrol),
        dying("die_crouch_AK47", Fall::KneesThenForward, low),
        dying("die_crouch_ShotGun", Fall::Leftward, low),
        dying("die_frontdown", Fall::Forward, upright),
        dying("die_backdown", Fall::Backward, upright),
        dying("die_leftdown", Fall::Leftward, upright),
        dying("die_rightdown", Fall::Rightward, upright)};
    addGangsterActs(acts, "AK47", Action::Magazine);
    addGangsterActs(acts, "ShotGun", Action::Pump);
    return acts;
}

std::vector<Act> gunmanActs()
{
    constexpr Action rifle = Action::Magazine;
    constexpr float SteepestAim = 45;
    const Footwork stand = still(braced(), 0.8f), crouch = still(kneeling(), 0.8f);
    const Stance upright = carrying(braced(), LowReady);
    std::vector<Act> acts{watch("idle", braced(), LowReady, 30),     carry("walk", moving(Walk), LowReady),
                          carry("run", moving(Run), Port),           watch("crouch_idle", kneeling(), LowReady, 22),
                          shoot("shoot", stand, rifle, 0),           shoot("walk_shoot", moving(Walk), rifle, 0),
                          shoot("run_shoot", moving(Run), rifle, 0), shoot("crouch_shoot", crouch, rifle, 0),
                          reload("stand_reload", stand, rifle),      reload("run_reload", moving(Run), rifle),
                          reload("crouch_reload", crouch, rifle)};
    // Loops over a copy, since `push_back` may move the vector's storage under the loop. Only the
    // eleven acts listed so far get a twin with "_m"; those added below don't.
    for (const Act& act : std::vector(acts))
        acts.push_back(renamed(act.name + "_m", act));
    acts.insert(acts.end(),
                {carry("crouch", still(kneeling(), 2.4f), LowReady), reload("reload", stand, rifle),
                 shoot("shoot_up", stand, rifle, -SteepestAim), shoot("shoot_down", stand, rifle, SteepestAim),
                 dying("die0", Fall::KneesThenForward, upright),
                 dying("death_crouch", Fall::KneesThenForward, carrying(kneeling(), LowReady))});
    // Each fall goes in twice under one number, as "die1" and "death1" for the backward one. The
    // number is raised only in the second name, so the order of these two lines matters.
    for (int number = 1; const Fall fall : {Fall::Backward, Fall::Leftward, Fall::Rightward}) {
        const Act death = dying("die" + std::to_string(number), fall, upright);
        acts.insert(acts.end(), {death, renamed("death" + std::to_string(number++), death)});
    }
    return acts;
}

} // namespace kf::bake
