/*
 * Builds a death as a short row of key stances and plays them as a function of time. `dying` picks
 * a backward or a forward topple; either one starts at the caller's stance, passes through the
 * hit, lands lying and bounces once. The helpers take a stance and overwrite some of its parts, so
 * what they leave alone carries over from the stance before. Sideways deaths are the same two
 * topples, turned while they play.
 */
#include "Falls.h"

#include "bake/kit/materials/Texture.h"

namespace kf::bake {
namespace {

// Mirrors one foot for its side: y and z change sign, x does not. The z turn has a factor of its
// own so that it acts after the other two and swings the tilted foot as a whole.
Reach sprawled(Side side, Vec3 ankle, Vec3 angles, Vec3 knee)
{
    const float sign = outward(side);
    return {{onSide(side, ankle), fromEuler({0, 0, -sign * angles.z}) * fromEuler({angles.x, sign * angles.y, 0})},
            onSide(side, knee)};
}

Stance onBack(float depth)
{
    // With the front facing up, the ground is toward negative z for the hands: a depth of 0.135
    // gives -0.085, which is 0.05 above it.
    const float ground = 0.05f - depth;
    return {.hips = {0, depth, -0.55f},
            .body = {-90, 0, 0},
            .chest = {0, 0, 7},
            .head = {-6, -42, 8},
            .feet = {sprawled(Left, {0.1f, 0.08f, 0.1f}, {-55, 0, 60}, {1, 0, 0.5f}),
                     sprawled(Right, {0.25f, 0.075f, 0.3f}, {-62, 0, 30}, {0.4f, 0, 1})},
            .hands = {hand(Left, {0.5f, 0.26f, ground}, {0.2f, 1, 0}, {-1, 0, 0}, {1, -0.6f, -0.1f}),
                      hand(Right, {0.62f, -0.27f, ground}, {1, -0.8f, 0}, {1, 1, 0}, {-0.3f, -1, -0.1f})}};
}

Stance onFace(float depth)
{
    // Face down the sign turns round: the same depth gives 0.135 - 0.04 = 0.095.
    const float ground = depth - 0.04f;
    return {.hips = {0, depth, 0.55f},
            .body = {88, 0, 0},
            .chest = {0, 0, -6},
            .head = {14, -68, 0},
            .feet = {sprawled(Left, {0.26f, 0.075f, -0.1f}, {125, 0, -65}, {1, 0, 0.22f}),
                     sprawled(Right, {0.17f, 0.085f, -0.32f}, {150, 0, -30}, {0.6f, 0, 1})},
            .hands = {hand(Left, {0.36f, -0.48f, ground}, {0.1f, -1, 0}, {-1, 0, 0}, {1, 0, 0.1f}),
                      hand(Right, {0.5f, 0.3f, ground}, {0.25f, 1, 0}, {-1, 0, 0}, {1, -0.5f, 0.15f})}};
}

/// The instant of the hit: the chest is knocked back and the left hand loses its hold.
Stance struck(Stance stance)
{
    stance.hips += Vec3{0, -0.02f, -0.07f};
    stance.chest = {-17, 8, 4};
    stance.head = {-28, -10, 0};
    stance.hands = {hand(Left, {0.36f, -0.16f, 0.3f}, {0.3f, 0.5f, 1}, {-0.5f, 1, 0}, {0.6f, -1, -0.4f}),
                    hand(Right, {0.34f, -0.26f, 0.28f}, {0.4f, 0.3f, 1}, {0, 1, 0}, {0.6f, -1, -0.5f})};
    return stance;
}

// Hips, body and feet stay as given, so this can be laid over a kneeling stance.
Stance doubledOver(Stance stance)
{
    stance.chest = {30, -8, 5};
    stance.head = {48, 0, 8};
    stance.hands = {hand(Left, {0.1f, -0.27f, 0.08f}, {-1, 0, 0.1f}, {0, 1, 0}, {1, -0.3f, 0}),
                    hand(Right, {0.36f, -0.36f, 0.16f}, {0.4f, 0, 1}, {0, 1, 0}, {0.6f, -0.4f, -1})};
    return stance;
}

/// The limbs and the head swing on for a moment after the trunk has landed.
Stance rebounding(Stance lying, float upward)
{
    lying.hips.y += 0.03f;
    // `upward` is 1 for a body on its back and -1 for one on its face, where the same bend and the
    // same z lead down.
    lying.chest.x += upward * 7;
    lying.head.x += upward * 16;
    for (const Side side : Sides) {
        lying.feet[side].end.position.y += side == Left ? 0.07f : 0.15f;
        lying.hands[side].end.position.z += upward * 0.06f;
    }
    return lying;
}

Keys<Stance> toppleBack(const Stance& alive, float depth)
{
    const Stance hit = struck(alive), lying = onBack(depth);
    Stance reeling = hit;
    // A share of the starting height, so a low stance sinks too: 0.93 becomes about 0.67.
    reeling.hips = {0, alive.hips.y * 0.72f, -0.34f};
    reeling.body = {-26, 0, 0};
    reeling.chest = {6, 0, 4};
    reeling.head = {14, -10, 0};
    reeling.hands = {hand(Left, {0.45f, 0.08f, 0.36f}, {0.4f, 1, 0.6f}, {-1, 0, 0}, {1, -1, -0.2f}),
                     hand(Right, {0.52f, -0.14f, 0.33f}, {1, 0, 0.8f}, {0, 1, 0}, {0.3f, -1, -0.4f})};
    for (Reach& foot : reeling.feet)
        foot.point = {foot.point.x, 0.4f, 1};
    return {{0, alive},
            {0.14f, hit, Ease::Out},
            {0.5f, reeling, Ease::In},
            {0.78f, lying, Ease::Linear},
            {0.9f, rebounding(lying, 1), Ease::Out},
            {1.15f, lying}};
}

Keys<Stance> toppleForward(const Stance& alive, float depth, float secondsOnKnees)
{
    Stance knees = doubledOver(onBothKnees());
    knees.hips.z = 0.14f;
    for (Reach& foot : knees.feet)
        foot.end.position.z += 0.12f;
    const Stance lying = onFace(depth);
    Stance tipping = between(knees, lying, 0.2f);
    tipping.hips = {0, 0.52f, 0.28f};
    // The later keys count from here, so time on the knees delays them together: 0.25 s moves the
    // landing from 0.96 to 1.21 and the end from 1.31 to 1.56.
    const float tips = 0.66f + secondsOnKnees;
    return {{0, alive},
            {0.14f, struck(alive), Ease::Out},
            {0.52f, knees, Ease::In},
            {tips, tipping, Ease::Linear},
            {tips + 0.3f, lying, Ease::In},
            {tips + 0.4f, rebounding(lying, -1), Ease::Out},
            {tips + 0.65f, lying}};
}

} // namespace

Act dying(std::string name, Fall fall, const Stance& alive, float depth)
{
    const bool backward = fall == Fall::Backward || fall == Fall::Rightward;
    const Keys<Stance> keys =
        backward ? toppleBack(alive, depth) : toppleForward(alive, depth, fall == Fall::KneesThenForward ? 0.25f : 0);
    // One turn serves both sides, because the topples under it go opposite ways.
    const float spin = fall == Fall::Leftward || fall == Fall::Rightward ? -80.f : 0.f;
    // The keys are captured by value, as the act is played after this call has returned.
    return {std::move(name), keys.length(), [=](float time) { return turned(keys(time), spin * ramp(time, 0, 0.6f)); }};
}

} // namespace kf::bake
