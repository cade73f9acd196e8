/*
 * Computes a stance for any phase of a gait, with no stored keys. `striding` places the hips and
 * bends the trunk, and `step` puts each foot either on the ground or in the air; the two paths
 * share their end poses, so a foot never jumps.
 */
#include "Gait.h"

#include "bake/kit/materials/Texture.h"

namespace kf::bake {
namespace {

constexpr float HeelStrike = -16, ToeOff = 46;

/// The ankle of a foot that would lie flat at `ahead`, rocked back on its heel or forward on its toes.
Pose rocked(float ahead, float pitch)
{
    // Negative pitch turns about the heel, positive about the toe, so that point stays on the
    // ground.
    const float pivot = pitch < 0 ? -Anatomy::heel : Anatomy::toe;
    const Quat rotation = fromEuler({pitch, 0, 0});
    return {Vec3{0, 0, ahead + pivot} + rotation * Vec3{0, Anatomy::ankle, -pivot}, rotation};
}

Pose onGround(const Gait& gait, float progress)
{
    // For `Walk` 0.87 m, from 0.36 ahead of the hips to 0.50 behind.
    const float travel = gait.speed * gait.period * gait.contact;
    const float pitch = HeelStrike * ramp(progress, 0.22f, 0) + ToeOff * eased(Ease::In, (progress - 0.5f) / 0.5f);
    return rocked(travel * (gait.lead - progress), pitch);
}

Pose inAir(const Gait& gait, float lift, float progress)
{
    Pose ankle = between(onGround(gait, 1), onGround(gait, 0), ramp(progress, 0, 1));
    // The power brings the top of the arc forward, to 0.42 of the flight.
    const float arc = std::sin(Pi * std::pow(progress, 0.8f));
    // The foot leaves and meets the ground still moving back, or it would jerk.
    const float followThrough = progress * (1 - progress) * (1 - 2 * progress);
    ankle.position.z -= 0.55f * gait.speed * gait.period * (1 - gait.contact) * followThrough;
    ankle.position.y += lift * arc;
    ankle.rotation *= fromEuler({110 * lift * arc, 0, 0});
    return ankle;
}

Reach step(const Gait& gait, Side side, float phase)
{
    phase += side == Right ? 0.5f : 0;
    // Also brings a negative phase into 0 to 1.
    phase -= std::floor(phase);
    Pose ankle = phase < gait.contact ? onGround(gait, phase / gait.contact)
                                      : inAir(gait, gait.lift[side], (phase - gait.contact) / (1 - gait.contact));
    ankle.position.x = outward(side) * gait.feetOut;
    return {ankle, onSide(side, {0.08f, 0, 1})};
}

} // namespace

Stance striding(const Gait& gait, float phase)
{
    // Is 0.25 when the left foot passes under the hips, at phase 0.23 for `Walk`.
    const float overLeftFoot = phase - gait.contact * gait.lead + 0.25f;
    const float leftAhead = wave(phase + 0.28f);
    Stance stance;
    stance.hips = {-gait.sway * wave(overLeftFoot), gait.hipHeight + gait.bob * wave(2 * overLeftFoot - 0.25f), 0};
    stance.pelvis = {gait.lean * 0.4f, 8 * leftAhead, -2.5f * wave(overLeftFoot)};
    stance.chest = {gait.lean, -6 * leftAhead, 0};
    stance.head = {gait.lean * 0.2f, 0, 0};
    stance.feet = {step(gait, Left, phase), step(gait, Right, phase)};
    // Each arm swings against its own leg.
    stance.hands = {hanging(Left, -leftAhead), hanging(Right, leftAhead)};
    return stance;
}

} // namespace kf::bake
