#pragma once

#include "bake/kit/rig/Posture.h"

namespace kf::bake {

/// The nodes that every person starts with. At rest none is turned: the arms and legs hang straight down.
/// `Hips` turns only when the whole body does, and the swing of a stride is in `Pelvis`, so an upper body taken from
/// one clip aims the same way over the legs of another.
enum Joint {
    Root,
    Hips,
    Pelvis,
    Spine,
    Chest,
    Neck,
    Head,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
    JointCount
};

enum Side { Left, Right };
inline constexpr std::array<Side, 2> Sides{Left, Right};

/// The sign of x on that side.
constexpr float outward(Side side)
{
    return side == Left ? -1.f : 1.f;
}
/// A vector given for the right side, on either.
constexpr Vec3 onSide(Side side, Vec3 v)
{
    return {v.x * outward(side), v.y, v.z};
}

inline constexpr std::array<Limb, 2> Arms{
    {{LeftUpperArm, LeftLowerArm, LeftHand, {0, 0, -1}}, {RightUpperArm, RightLowerArm, RightHand, {0, 0, -1}}}};
inline constexpr std::array<Limb, 2> Legs{
    {{LeftUpperLeg, LeftLowerLeg, LeftFoot, {0, 0, 1}}, {RightUpperLeg, RightLowerLeg, RightFoot, {0, 0, 1}}}};

/// Where the joints of a person 1.8 m tall rest.
namespace Anatomy {
inline constexpr float ankle = 0.085f, knee = 0.5f, hip = 0.93f, hips = 0.97f, spine = 1.05f, chest = 1.24f;
inline constexpr float wrist = 0.885f, elbow = 1.155f, shoulder = 1.445f, neck = 1.51f, head = 1.6f;
inline constexpr float hipOut = 0.095f, shoulderOut = 0.2f;
/// How far the sole reaches behind and before the ankle.
inline constexpr float heel = 0.07f, toe = 0.18f;
} // namespace Anatomy

/// `breadth` multiplies the width of the shoulders.
std::vector<NodeData> skeleton(float breadth);

} // namespace kf::bake
