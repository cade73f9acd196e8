/*
 * Builds a creature's idle, walk, attack, flinch and death. One overlay turns a plain breathing or
 * striding stance into any of four manners: it adds a lean to the chest and replaces the head and
 * hands, while the hips and feet stay as the legs left them. The idle pose at phase 0 then serves
 * as the ready stance for the attack, the flinch and the death, so a change to the idle moves
 * those three as well.
 */
#include "Acts.h"
#include "Falls.h"
#include "Gait.h"

namespace kf::bake {
namespace {

Reach grasping(Side side, float height)
{
    return hand(side, {0.22f, height, 0.5f}, {0, -0.25f, 1}, {-1, 0.2f, 0}, {1, -0.8f, 0});
}

Reach spread(Side side, float swing)
{
    // A forward swing lifts the hand too: swing 1 puts it at y -0.39, z 0.29, and swing -1 at y
    // -0.47, z -0.05.
    return hand(side, {0.36f, -0.43f + 0.04f * swing, 0.12f + 0.17f * swing}, {0, -1, 0.6f + 0.4f * swing},
                {-1, 0, 0.6f}, {1, 0.2f, -0.8f});
}

/// Lays a creature's bearing over whatever its legs are doing. `vigour` is 1 for a walk.
Stance bearing(Stance stance, Shamble shamble, float phase, float vigour)
{
    // Vigour scales these two movements but not the fixed angles below, so an idle creature at 0.4
    // keeps its full stoop and merely stirs less within it. The different phase offsets stop the
    // arms and the lolling from peaking together.
    const float swing = vigour * wave(phase + 0.28f), loll = vigour * wave(phase + 0.1f);
    switch (shamble) {
    case Shamble::Reaching:
        stance.chest += Vec3{12, 0, 5 * loll};
        stance.head = {-4, 0, 16 + 7 * loll};
        stance.hands = {grasping(Left, -0.06f + 0.05f * loll), grasping(Right, 0.02f - 0.05f * loll)};
        break;
    case Shamble::Limping:
        stance.chest += Vec3{16 + 4 * loll, -14, 11 + 6 * loll};
        stance.head = {2, 4, -20 + 8 * loll};
        stance.hands = {hanging(Left, -0.6f * swing), grasping(Right, -0.04f + 0.06f * loll)};
        break;
    case Shamble::Prowling:
        stance.chest += Vec3{36, -5 * swing, 4 * loll};
        stance.head = {-10, 8 * loll, 0};
        // The arms swing in opposition about a point 0.7 forward, so they hang ahead of the
        // stooped chest instead of beside it.
        stance.hands = {spread(Left, 0.7f - swing), spread(Right, 0.7f + swing)};
        break;
    case Shamble::Lumbering:
        stance.chest += Vec3{14, -7 * swing, 5 * loll};
        stance.head = {2, 0, -3 * loll};
        stance.hands = {spread(Left, -swing), spread(Right, swing)};
        break;
    }
    return stance;
}

Gait gaitOf(Shamble shamble, float speed)
{
    constexpr float Stride = 1.42f;
    // The speed must not be zero, as the period is divided by it. At speed 0.71 a cycle lasts 2 s;
    // whatever the speed, one cycle covers the same 1.42 of ground.
    Gait gait{.speed = speed,
              .period = Stride / speed,
              .contact = 0.58f,
              .feetOut = 0.12f,
              .hipHeight = 0.905f,
              .sway = 0.035f};
    if (shamble == Shamble::Limping)
        gait.lift = {0.015f, 0.09f};
    if (shamble == Shamble::Prowling)
        gait.hipHeight = 0.85f;
    if (shamble == Shamble::Lumbering)
        gait.feetOut = 0.16f;
    return gait;
}

Stance straddling()
{
    Stance stance = standing();
    stance.hips.y = 0.91f;
    stance.feet = {planted(Left, 0.19f, 0.13f, 12), planted(Right, 0.19f, -0.13f, 22)};
    return stance;
}

/// The blow lands as the clip starts, so the clip begins and ends wound up.
Act attack(Shamble shamble, const Stance& ready)
{
    const auto raised = [](Side side) {
        return hand(side, {0.36f, 0.36f, 0.02f}, {0, 1, 0.3f}, {-1, 0, 0}, {1, -0.1f, 0.3f});
    };
    const auto swung = [](Side side) {
        return hand(side, {0.04f, -0.36f, 0.34f}, {-0.4f, -1, 0.6f}, {-1, 0, 0}, {1, -0.3f, -0.3f});
    };
    const bool bothArms = shamble == Shamble::Lumbering || shamble == Shamble::Prowling;
    // A one-armed blow gets its reach from the trunk: the chest turns from 28 through -14 to -28.
    // With both arms raised it goes just from 6 to -6.
    const float twist = bothArms ? 6 : 28;

    Stance wound = ready;
    wound.hips.z -= 0.05f;
    wound.chest = {-6, twist, 0};
    wound.hands = {bothArms ? raised(Left) : grasping(Left, -0.1f), raised(Right)};

    Stance striking = ready;
    striking.hips += Vec3{0, -0.03f, 0.12f};
    striking.chest = {22, -twist * 0.5f, 0};
    striking.hands = {bothArms ? grasping(Left, 0.1f) : spread(Left, 0.5f), grasping(Right, 0.1f)};

    // Copied from the strike, so the offsets add up: the hips end 0.08 below and 0.17 ahead of the
    // ready stance.
    Stance spent = striking;
    spent.hips += Vec3{0, -0.05f, 0.05f};
    spent.chest = {38, -twist, 0};
    spent.head.x += 12;
    spent.hands = {bothArms ? swung(Left) : spread(Left, -0.6f), swung(Right)};
    return keyed("attack",
                 {{0, wound}, {0.14f, striking, Ease::In}, {0.32f, spent, Ease::Out}, {0.75f, ready}, {1.2f, wound}});
}

Act flinch(const Stance& ready)
{
    Stance hit = ready;
    hit.hips += Vec3{0, -0.02f, -0.1f};
    // The pitch is taken from the ready stance, so a stooped creature reels from its own stoop;
    // the twist and roll are absolute.
    hit.chest = {ready.chest.x - 28, 18, -6};
    hit.head = {-32, 20, 10};
    hit.hands = {spread(Left, 1.4f), spread(Right, -0.5f)};
    return keyed("hited", {{0, ready}, {0.1f, hit, Ease::Out}, {0.55f, ready}});
}

} // namespace

std::vector<Act> zombieActs(Shamble shamble, float speed)
{
    const Gait gait = gaitOf(shamble, speed);
    const auto idle = [=](float phase) { return bearing(breathing(straddling(), phase, 2.5f), shamble, phase, 0.4f); };
    const auto walk = [=](float phase) { return bearing(striding(gait, phase), shamble, phase, 1); };
    return {cycle("idle", 2.6f, idle), cycle("walk", gait.period, walk), attack(shamble, idle(0)), flinch(idle(0)),
            dying("death", Fall::Backward, idle(0), shamble == Shamble::Lumbering ? 0.17f : 0.13f)};
}

} // namespace kf::bake
