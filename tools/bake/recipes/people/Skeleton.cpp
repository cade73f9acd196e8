/*
 * Lays out a person's joints at rest as nodes indexed by Joint. Positions are written in the
 * model's space and turned into offsets from the parent.
 */
#include "Skeleton.h"

namespace kf::bake {

std::vector<NodeData> skeleton(float breadth)
{
    using namespace Anatomy;
    std::vector<NodeData> nodes(JointCount);
    std::array<Vec3, JointCount> places{};
    const auto add = [&](int joint, std::string name, int parent, Vec3 place) {
        // A parent must be added before its children, since its place is still zero until then.
        // Plain subtraction is enough because no joint is turned at rest: Spine gets 1.05 - 0.97 =
        // 0.08.
        places[joint] = place;
        nodes[joint] = {.name = std::move(name), .parent = parent, .pose = {place - places[parent]}};
    };

    nodes[Root].name = "Root";
    add(Hips, "Hips", Root, {0, hips, 0});
    add(Pelvis, "Pelvis", Hips, {0, hips, 0});
    add(Spine, "Spine", Hips, {0, spine, 0});
    add(Chest, "Chest", Spine, {0, chest, 0});
    add(Neck, "Neck", Chest, {0, neck, 0});
    add(Head, "Head", Neck, {0, head, 0});
    for (const Side side : Sides) {
        const std::string name = side == Left ? "Left" : "Right";
        const Limb &arm = Arms[side], &leg = Legs[side];
        // Breadth moves the whole arm outwards, to 0.22 for 1.1, but leaves the hips alone.
        const float armX = outward(side) * shoulderOut * breadth, legX = outward(side) * hipOut;
        add(arm.upper, name + "UpperArm", Chest, {armX, shoulder, 0});
        add(arm.lower, name + "LowerArm", arm.upper, {armX, elbow, 0});
        add(arm.end, name + "Hand", arm.lower, {armX, wrist, 0});
        add(leg.upper, name + "UpperLeg", Pelvis, {legX, hip, 0});
        add(leg.lower, name + "LowerLeg", leg.upper, {legX, knee, 0});
        add(leg.end, name + "Foot", leg.lower, {legX, ankle, 0});
    }
    return nodes;
}

} // namespace kf::bake
