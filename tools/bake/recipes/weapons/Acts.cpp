/*
 * Works out where a gun, its moving parts and both hands are at a given moment of a clip. The acts
 * for drawing, firing and reloading start from a stance at rest, key the large move of the gun,
 * and then layer the magazine, the bolt, the hands and small knocks on top. That order matters:
 * moving parts are posed before the hands that follow them, and the gun is keyed before it is
 * nudged. Nothing carries over between calls, so a clip can be sampled at any time.
 */
#include "Acts.h"

#include "bake/kit/rig/Keys.h"

namespace kf::bake {
namespace {

const Pose Rest;

Pose moved(Vec3 by, Vec3 angles = {})
{
    return {by, fromEuler(angles)};
}

const Pose Lowered = moved({30, -260, -60}, {38, -18, 20});

/// Rises from 0 to 1 between the first two times and falls back between the last two.
float during(float time, float begin, float full, float release, float end)
{
    return Keys<float>{{begin, 0}, {full, 1}, {release, 1}, {end, 0}}(time);
}

/// A knock that dies away after the moment `at`.
float jolt(float time, float at, float length = 0.2f)
{
    // The peak comes a fifth of the way in, so the default length of 0.2 s hits hardest 0.04 s
    // after `at`.
    return Keys<float>{{at, 0}, {at + length * 0.2f, 1, Ease::Out}, {at + length, 0}}(time);
}

// Multiplying on the right applies the push in the gun's own, already turned frame. It builds on
// the present pose, so a later assignment to `stance.gun` would wipe it out.
void nudge(Stance& stance, float share, Vec3 by, Vec3 angles)
{
    stance.gun = stance.gun * moved(by * share, angles * share);
}

/// Takes a hand `share` of the way to `target`, swinging out around the gun and opening on the way.
void reach(Pose& hand, float& open, const Pose& target, float share, float outward)
{
    // Zero at both ends and 1 halfway: a share of 0.25 gives 0.75. The swing and the opening thus
    // vanish once the hand has arrived or is back on its hold.
    const float underWay = 4 * share * (1 - share);
    hand = between(hand, target, share);
    hand.position += Vec3(outward, -0.3f * std::abs(outward), 0) * underWay;
    // Taking the larger value lets several reaches in one stance share a hand without a finished
    // one closing it.
    open = std::max(open, underWay);
}

void reachLeft(Stance& stance, const Pose& target, float share)
{
    reach(stance.left, stance.leftOpen, target, share, -35);
}

/// The left hand laid on something from the left.
Pose leftHandOn(const Handling& weapon, Vec3 point)
{
    // A cradling hand comes in with another orientation than one on a grip, so it needs its own
    // offset and turn.
    if (weapon.left.grasp == Grasp::Cradle)
        return {point + Vec3(-6, -4, -6), fromEuler({-15, 15, -60}) * lookRotation(Axis::right, Axis::forward)};
    return moved(point + Vec3(-10, -22, -6), {10, 20, -15});
}

/// Pulls the bolt back at `start` and lets it home 0.3 s later.
void workBolt(Stance& stance, const Handling& weapon, float time, float start)
{
    // For a start of 0.55 the bolt moves back until 0.68, waits until 0.75 and is home at 0.84.
    const float pulled =
        Keys<float>{{start, 0}, {start + 0.13f, 1}, {start + 0.2f, 1}, {start + 0.29f, 0, Ease::In}}(time);
    // Only a bolt action turns its handle up. The turn begins 0.08 s before the pull and is undone
    // as the bolt gets home, so the handle is up for the whole stroke.
    const float lifted = weapon.action == Action::BoltAction
                             ? during(time, start - 0.08f, start + 0.02f, start + 0.28f, start + 0.36f)
                             : 0;
    stance.bolt = moved({0, 0, -weapon.boltTravel * pulled}, {0, 0, 55 * lifted});
    // Taken from the bolt's pose of this moment, so the hand travels with the handle; the bolt
    // must be set first.
    const Vec3 handle = stance.bolt.point(weapon.boltHandle);
    const float held = during(time, start - 0.26f, start - 0.04f, start + 0.28f, start + 0.5f);
    // The side the handle is on decides which hand leaves its hold, the right one for a positive
    // x.
    if (weapon.boltHandle.x > 0)
        reach(stance.right, stance.rightOpen, moved(handle + Vec3(8, -22, -8), {10, -10, 15}), held, 30);
    else
        reachLeft(stance, leftHandOn(weapon, handle), held);
    nudge(stance, pulled, {0, 0, -10}, {-1.5f, 0, 0});
    nudge(stance, jolt(time, start + 0.27f), {0, -2, 10}, {1.5f, 0, 0});
}

/// The magazine leaves at `out`, goes off the screen, and its successor is home at `in`.
void swapMagazine(Stance& stance, const Handling& weapon, float time, float out, float in)
{
    const float span = in - out;
    const Pose freed = moved(weapon.magazineDraw), away = moved({-190, -380, -90}, {15, 0, -25});
    // One part plays both magazines: the old one turns into the new while it waits at `away`. With
    // `out` at 0.3 and `in` at 1.2 it is freed at 0.45, out of view from 0.68 to 0.73 and lined up
    // again at 1.06.
    stance.magazine = Keys<Pose>{{out, Rest},
                                 {out + 0.17f * span, freed, Ease::In},
                                 {out + 0.42f * span, away, Ease::Out},
                                 {out + 0.48f * span, away},
                                 {out + 0.84f * span, freed},
                                 {in, Rest, Ease::In}}(time);
    reachLeft(stance, stance.magazine * weapon.magazineHold, during(time, out - 0.24f, out, in + 0.04f, in + 0.3f));
    // The gun gives a little along the draw as the magazine comes loose, and the other way,
    // harder, as the new one is pushed in.
    nudge(stance, jolt(time, out + 0.05f, 0.3f), weapon.magazineDraw * 0.1f, {1.5f, 0, 2});
    nudge(stance, jolt(time, in - 0.02f, 0.25f), weapon.magazineDraw * -0.16f, {-2.5f, 0, -2});
}

/// The move that brings a gun's magazine into view.
Pose showingMagazine(const Handling& weapon)
{
    constexpr float BehindGrip = -150, RifleLength = 560;
    // A positive draw means the magazine comes off the top, so the gun is tipped differently from
    // one fed below. The next case is a magazine that sits far back, behind the grip.
    if (weapon.magazineDraw.y > 0)
        return moved({-10, 45, 130}, {-4, -30, 20});
    if (weapon.magazineHold.position.z < BehindGrip)
        return moved({40, 80, 230}, {0, -22, -48});
    // A long barrel swings less, so as to stay clear of the crosshair.
    const float swing = std::min(1.f, RifleLength / weapon.muzzle.z);
    // A muzzle at 800 gives a swing of 0.7, which cuts the first two angles to about -9 and -10.5
    // degrees; anything up to 560 gets them in full. The roll stays the same.
    return moved({30, 74, 150}, {-13 * swing, -15 * swing, -28});
}

Stance changeMagazine(const Handling& weapon, float time, float length)
{
    Stance stance(weapon);
    // A reload of 2 s has the magazine home at 1.2 and the bolt pulled at 1.46, with the hand back
    // on its hold at 1.96. The keys below stay in order only while the length is above about 1.32
    // s.
    const float in = 0.56f * length + 0.08f, bolt = 0.94f * length - 0.42f;
    const bool boltOnRight = weapon.boltHandle.x > 0;
    const Pose shown = showingMagazine(weapon);
    const Pose cocking = boltOnRight ? moved({15, 14, 70}, {-4, -7, 24}) : moved({30, 14, 130}, {-4, -10, -6});
    stance.gun = Keys<Pose>{{0, Rest},       {0.17f * length, shown}, {in, shown * moved({0, -6, 0}, {2, 3, 4})},
                            {bolt, cocking}, {bolt + 0.22f, cocking}, {length, Rest}}(time);
    swapMagazine(stance, weapon, time, 0.15f * length, in);
    workBolt(stance, weapon, time, bolt);
    return stance;
}

Stance changeBelt(const Handling& weapon, float time, float length)
{
    Stance stance(weapon);
    const auto at = [&](float share) { return share * length; };
    const Pose shown = moved({60, 24, 130}, {-3, -15, 2}), cocking = moved({-10, 10, 70}, {-6, -10, 16});
    stance.gun =
        Keys<Pose>{{0, Rest},          {at(0.1f), shown},    {at(0.45f), shown * moved({0, 22, 0}, {0, 0, -14})},
                   {at(0.72f), shown}, {at(0.85f), cocking}, {at(0.9f), cocking},
                   {length, Rest}}(time);
    const float raised = Keys<float>{{at(0.1f), 0}, {at(0.17f), 1}, {at(0.69f), 1}, {at(0.74f), 0, Ease::In}}(time);
    // Moves the hinge to the origin, turns, and moves it back, so the cover swings about its hinge
    // by up to 50 degrees.
    stance.cover = moved(weapon.coverHinge, {50 * raised, 0, 0}) * moved(-weapon.coverHinge);
    // The swap has to fit while the cover is up, between 17 % and 69 % of the clip.
    swapMagazine(stance, weapon, time, at(0.23f), at(0.48f) + 0.08f);

    const Vec3 tray{weapon.coverLatch.x - 30, 30 + 5 * wave(time * 4), weapon.coverHinge.z - 70};
    reachLeft(stance, leftHandOn(weapon, tray), during(time, at(0.51f), at(0.56f), at(0.66f), at(0.7f)));
    // The left hand opens the cover and later shuts it. The two spans don't overlap, so their sum
    // stays within 1.
    const float onCover = during(time, at(0.02f), at(0.09f), at(0.15f), at(0.22f))
                          + during(time, at(0.63f), at(0.69f), at(0.75f), at(0.82f));
    reachLeft(stance, leftHandOn(weapon, stance.cover.point(weapon.coverLatch)), onCover);
    nudge(stance, jolt(time, at(0.735f)), {0, -12, 0}, {2, 0, 0});
    workBolt(stance, weapon, time, at(0.95f) - 0.42f);
    return stance;
}

Stance throwGrenade(const Handling& weapon, float time, float length)
{
    // These are seconds and not shares of the clip, so the length has to exceed the last fixed key
    // at 1.84 s.
    constexpr float Pull = 0.36f, Release = 1.7f;
    Stance stance(weapon);
    const Pose offered = moved({-25, 5, 20}, {0, -8, 10}), woundUp = moved({190, 90, -260}, {-45, 20, -20});
    stance.gun = Keys<Pose>{{0, Rest},
                            {Pull - 0.1f, offered},
                            {Pull + 0.05f, offered},
                            {0.8f, moved({-20, 30, 0}, {-5, 0, -8})},
                            {1.3f, woundUp},
                            {1.45f, woundUp},
                            {Release, moved({-50, 120, 150}, {20, -10, 10}), Ease::In},
                            {Release + 0.14f, moved({-110, 10, 190}, {50, -15, 20}), Ease::Linear},
                            {length, moved({-120, -380, 0}, {70, -15, 20}), Ease::Out}}(time);
    // For a thrown weapon the bolt is the piece the left hand pulls off and carries down out of
    // view.
    stance.bolt =
        Keys<Pose>{{Pull, Rest}, {Pull + 0.16f, moved({-90, 5, 0}), Ease::Out}, {1.1f, moved({-330, -420, 0})}}(time);
    reachLeft(stance, stance.bolt * moved(weapon.boltHandle + Vec3(-14, -26, -6), {0, 25, -10}),
              during(time, 0, Pull - 0.06f, 1, 1.3f));
    // The left hand stays down while the right one throws.
    const Pose upright{glm::conjugate(stance.gun.rotation) * -stance.gun.position, glm::conjugate(stance.gun.rotation)};
    // An end past the length keeps the share at 1 until the clip is over, and the hand doesn't
    // drift back.
    const Pose steadied = between(Rest, upright, during(time, 0.8f, 1.1f, length, length + 1));
    stance.left = steadied * stance.left;
    stance.bolt = steadied * stance.bolt;
    stance.rightOpen = during(time, Release - 0.08f, Release + 0.05f, length, length + 1);
    // The magazine stands for what is thrown, and shrinks to almost nothing at the release; the
    // scale stays above zero.
    stance.magazine.scale = Vec3(time < Release ? 1 : 0.001f);
    return stance;
}

} // namespace

Stance Acts::ready(const Handling& weapon, float time, float length)
{
    Stance stance(weapon);
    // Comes up slightly past the resting pose at 62 % of the clip and then settles into it.
    stance.gun =
        Keys<Pose>{{0, Lowered}, {0.62f * length, moved({0, 6, 4}, {-1.5f, 0, -3}), Ease::Out}, {length, Rest}}(time);
    return stance;
}

Stance Acts::fire(const Handling& weapon, float time, float length)
{
    if (weapon.action == Action::Thrown)
        return throwGrenade(weapon, time, length);
    constexpr float Frame = 1.f / 30, BoltSound = 0.55f;
    Stance stance(weapon);
    // Rapid fire has short clips, so the recoil ends with the clip if that is under 0.45 s, and
    // the next shot starts from rest.
    const float settled = std::min(length, 0.45f);
    const float recoil = weapon.kick * Keys<float>{{0, 0}, {Frame, 1, Ease::Out}, {settled, 0}}(time);
    nudge(stance, recoil, {1, 0.5f * weapon.climb, -16}, {-0.8f * weapon.climb, 0, -0.7f});
    // One full turn for each clip, so it ends in the position it started from and repeats without
    // a jump.
    stance.rotor = moved({}, {0, 0, 360 * time / length});
    if (weapon.action == Action::BoltAction) {
        nudge(stance, during(time, 0.25f, BoltSound, 0.9f, length), {-10, 8, 50}, {-4, -5, 16});
        workBolt(stance, weapon, time, BoltSound);
    } else if (weapon.action == Action::BeltFed) {
        stance.magazine = moved(Vec3(1.5f, 2, 0) * recoil);
    } else if (weapon.cycles) {
        // Back within one frame and home after 3.5, about 0.12 s, with no pause between.
        stance.bolt = moved({0, 0, -weapon.boltTravel * during(time, 0, Frame, Frame, 3.5f * Frame)});
    }
    return stance;
}

Stance Acts::reload(const Handling& weapon, float time, float length)
{
    switch (weapon.action) {
    case Action::BeltFed:
        return changeBelt(weapon, time, length);
    case Action::Thrown:
        // There is nothing to swap, so the next one is simply raised into view.
        return ready(weapon, time, length);
    default:
        return changeMagazine(weapon, time, length);
    }
}

} // namespace kf::bake
