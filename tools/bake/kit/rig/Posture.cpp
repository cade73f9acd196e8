/*
 * Holds a local pose for each node and works out world poses by climbing the parents on every
 * call. Nothing is cached, so a change to a node shows at once in all its descendants. This is
 * what lets `reach` set a limb from the top down, each rotation being stored relative to the
 * parent as it then stands.
 */
#include "bake/kit/rig/Posture.h"

#include <glm/matrix.hpp>

#include <algorithm>

namespace kf::bake {
namespace {

/// Keeps a limb off dead straight and dead folded, where its plane is undefined.
constexpr float Slack = 1e-4f;

/// Turns a bone to lie along `direction`, with the axis of its hinge along `hinge`.
Quat boneRotation(Vec3 bone, Vec3 point, Vec3 direction, Vec3 hinge)
{
    // The right-hand factor undoes the bone's own frame, made of its direction and its hinge; the
    // left-hand one applies the wanted frame. `bone` and `point` must not be parallel, or there is
    // no hinge.
    return lookRotation(direction, hinge) * glm::conjugate(lookRotation(bone, glm::cross(bone, point)));
}

} // namespace

Posture::Posture(std::span<const NodeData> nodes) : nodes(nodes)
{
    for (const NodeData& node : nodes)
        poses.push_back(node.pose);
}

Pose Posture::parentWorld(int node) const
{
    const int parent = nodes[std::size_t(node)].parent;
    return parent < 0 ? Pose{} : world(parent);
}

Pose Posture::world(int node) const
{
    return parentWorld(node) * local(node);
}

void Posture::setWorldRotation(int node, Quat rotation)
{
    local(node).rotation = glm::normalize(glm::conjugate(parentWorld(node).rotation) * rotation);
}

void Posture::reach(const Limb& limb, const Pose& target, Vec3 point)
{
    const Vec3 root = world(limb.upper).position;
    const Vec3 middle = world(limb.lower).position;
    const float upper = glm::distance(root, middle);
    const float lower = glm::distance(middle, world(limb.end).position);
    // Bones of 0.3 and 0.25 with a target 0.7 away give a span of 0.5499.
    const float span =
        std::clamp(glm::distance(root, target.position), std::abs(upper - lower) + Slack, upper + lower - Slack);

    const Vec3 along = normalized(target.position - root);
    const Vec3 hinge = normalized(glm::cross(along, point));
    // The law of cosines gives how far along the line the middle joint lies, and Pythagoras how
    // far off it. Two bones of 0.3 over a span of 0.48 give 0.24 and 0.18.
    const float advance = (upper * upper - lower * lower + span * span) / (2 * span);
    const float offset = std::sqrt(std::max(0.f, upper * upper - advance * advance));
    const Vec3 bend = along * advance + glm::cross(hinge, along) * offset;

    // The upper bone goes first, because the lower one's local rotation is worked out from it.
    setWorldRotation(limb.upper, boneRotation(local(limb.lower).position, limb.point, bend, hinge));
    setWorldRotation(limb.lower, boneRotation(local(limb.end).position, limb.point, along * span - bend, hinge));
    setWorldRotation(limb.end, target.rotation);
}

SkinData bindSkin(std::span<const NodeData> nodes, std::vector<int> joints)
{
    const Posture rest(nodes);
    SkinData skin{.joints = std::move(joints)};
    for (const int joint : skin.joints)
        skin.inverseBind.push_back(glm::inverse(rest.world(joint).matrix()));
    return skin;
}

} // namespace kf::bake
