#pragma once

#include "engine/assets/ModelData.h"

namespace kf::bake {

/// Three nodes, each the child of the one before: shoulder, elbow and wrist, or hip, knee and ankle.
struct Limb {
    int upper = 0;
    int lower = 0;
    int end = 0;
    /// The way the elbow or knee points, in the own space of both bones.
    Vec3 point = Axis::forward;
};

/// The nodes of a model at one instant. It starts as they rest. "World" is the space of the model.
class Posture {
public:
    /// `nodes` must outlive the posture.
    explicit Posture(std::span<const NodeData> nodes);

    Pose& local(int node) { return poses[std::size_t(node)]; }
    const Pose& local(int node) const { return poses[std::size_t(node)]; }
    Pose world(int node) const;

    void setWorldRotation(int node, Quat rotation);
    /// Bends the limb so that its end takes the position and rotation of `target`, with the elbow or knee pointing as
    /// nearly along `point` as it can. A limb that is too short stretches straight toward the target.
    void reach(const Limb& limb, const Pose& target, Vec3 point);

private:
    Pose parentWorld(int node) const;

    std::span<const NodeData> nodes;
    std::vector<Pose> poses;
};

/// The skin that binds a mesh to `joints` as they rest.
SkinData bindSkin(std::span<const NodeData> nodes, std::vector<int> joints);

} // namespace kf::bake
