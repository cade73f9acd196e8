/*
 * Makes whole-body stances, blends them and turns them into motions of the skeleton. Builders such
 * as standing and kneeling fill a Stance, cycle and keyed wrap stances over time in an Act, and
 * perform applies one to a Posture. There the trunk is bent first, because the arms are then
 * reached from where the shoulders have ended up.
 */
#include "Stance.h"

namespace kf::bake {
namespace {

Reach between(const Reach& a, const Reach& b, float t)
{
    // The qualified name selects the overload for poses in the outer namespace.
    return {bake::between(a.end, b.end, t), blend(a.point, b.point, t)};
}

void bendBack(Posture& posture, const Stance& stance)
{
    const Quat body = fromEuler(stance.body);
    posture.local(Hips) = {stance.hips, body};
    posture.local(Pelvis).rotation = fromEuler(stance.pelvis);
    // The spine takes 55 per cent of the bend. The chest is then set in world space, so the shares
    // do not add up: a pitch of 20 gives 11 at the spine and 20 at the chest.
    posture.local(Spine).rotation = fromEuler(stance.chest * 0.55f);
    posture.setWorldRotation(Chest, body * fromEuler(stance.chest));
    posture.setWorldRotation(Neck, body * fromEuler(blend(stance.chest, stance.head, 0.45f)));
    posture.setWorldRotation(Head, body * fromEuler(stance.head));
}

void placeLimbs(Posture& posture, const Stance& stance)
{
    const Vec3 collar = (posture.world(LeftUpperArm).position + posture.world(RightUpperArm).position) / 2.f;
    // Uses the body's rotation, not the chest's, so bending the chest moves the hands without
    // turning their directions.
    const Pose shoulders{collar, posture.local(Hips).rotation};
    // Wrists are given for ordinary shoulders. With a breadth of 1.1 each moves out by 0.02.
    const float extraBreadth = posture.local(RightUpperArm).position.x - Anatomy::shoulderOut;
    for (const Side side : Sides) {
        Reach wrist = stance.hands[side];
        wrist.end.position.x += outward(side) * extraBreadth;
        posture.reach(Arms[side], shoulders * wrist.end, shoulders.rotation * wrist.point);
        posture.reach(Legs[side], stance.feet[side].end, shoulders.rotation * stance.feet[side].point);
    }
}

/// The foot of a leg that kneels, propped on its toes.
Reach tucked(Side side, float out, float ahead)
{
    return {{onSide(side, {out, 0.19f, ahead}), fromEuler({78, 0, 0})}, onSide(side, {0.15f, -0.5f, 1})};
}

} // namespace

Stance between(const Stance& a, const Stance& b, float t)
{
    // Values follow the order of Stance's fields. Angles are blended as plain numbers, so a yaw
    // from 350 to 10 passes through 180.
    return {blend(a.hips, b.hips, t),
            blend(a.body, b.body, t),
            blend(a.pelvis, b.pelvis, t),
            blend(a.chest, b.chest, t),
            blend(a.head, b.head, t),
            {between(a.feet[Left], b.feet[Left], t), between(a.feet[Right], b.feet[Right], t)},
            {between(a.hands[Left], b.hands[Left], t), between(a.hands[Right], b.hands[Right], t)},
            blend(a.gunPart, b.gunPart, t)};
}

Reach planted(Side side, float out, float ahead, float toesOut)
{
    const Quat turn = fromEuler({0, outward(side) * toesOut, 0});
    return {{onSide(side, {out, Anatomy::ankle, ahead}), turn}, turn * Vec3{0, 0.2f, 1}};
}

// The hand's own down axis follows the knuckles and its forward axis the thumb. The thumb's part
// along the knuckles is removed to make them perpendicular, so the two must not be parallel.
Reach hand(Side side, Vec3 wrist, Vec3 knuckles, Vec3 thumb, Vec3 elbow)
{
    const Vec3 along = normalized(onSide(side, knuckles)), across = onSide(side, thumb);
    return {{onSide(side, wrist), lookRotation(across - along * glm::dot(across, along), -along)}, onSide(side, elbow)};
}

Reach hanging(Side side, float swing)
{
    const Vec3 wrist{0.275f, -0.535f + 0.055f * swing * swing + 0.025f * swing, 0.05f + 0.21f * swing};
    return hand(side, wrist, {0, -1, 0.3f + 0.6f * swing}, {-0.3f, 0, 1}, {0.35f, 0, -1});
}

Stance standing()
{
    // Hips 0.013 below their rest height leave the knees slightly bent.
    return {.hips = {0, 0.957f, 0},
            .feet = {planted(Left, 0.14f, 0.04f, 10), planted(Right, 0.14f, -0.04f, 14)},
            .hands = {hanging(Left), hanging(Right)}};
}

Stance kneeling()
{
    Stance stance = standing();
    stance.hips = {0, 0.535f, -0.05f};
    stance.pelvis = {0, 20, 0};
    stance.feet = {planted(Left, 0.13f, 0.38f, 0), tucked(Right, 0.1f, -0.42f)};
    stance.feet[Left].point = {-0.1f, 1, 1};
    return stance;
}

Stance onBothKnees()
{
    Stance stance = standing();
    stance.hips = {0, 0.52f, 0};
    stance.feet = {tucked(Left, 0.12f, -0.3f), tucked(Right, 0.12f, -0.3f)};
    return stance;
}

// Only the hips and feet need moving here; hands, elbows and knees already turn with the body in
// placeLimbs.
Stance turned(Stance stance, float yaw)
{
    const Pose turn{.rotation = fromEuler({0, yaw, 0})};
    stance.hips = turn.point(stance.hips);
    stance.body.y += yaw;
    for (Reach& foot : stance.feet)
        foot.end = turn * foot.end;
    return stance;
}

Stance breathing(Stance stance, float phase, float depth)
{
    // Subtracting 1 means breathing only lowers the hips, by up to 0.008 at a depth of 1, and
    // never pulls the legs straighter.
    stance.hips.y += 0.004f * depth * (wave(phase) - 1);
    stance.chest.x -= 1.4f * depth * wave(phase);
    return stance;
}

Act cycle(std::string name, float length, std::function<Stance(float)> stance)
{
    // Converts time to phase, so `length` must not be zero. keyed passes time unchanged, and its
    // keys are therefore in clip time.
    return {std::move(name), length, [=](float time) { return stance(time / length); }};
}

Act keyed(std::string name, const Keys<Stance>& keys)
{
    return {std::move(name), keys.length(), keys};
}

Act renamed(std::string name, Act act)
{
    act.name = std::move(name);
    return act;
}

Motion perform(const Act& act, const std::vector<int>& gunParts)
{
    // The act and the node list are captured by copy, so the motion may outlive both arguments.
    return {act.name, act.length, [=](Posture& posture, float time) {
                const Stance stance = act.stance(time);
                bendBack(posture, stance);
                placeLimbs(posture, stance);
                for (const int part : gunParts)
                    posture.local(part).position += stance.gunPart;
            }};
}

} // namespace kf::bake
