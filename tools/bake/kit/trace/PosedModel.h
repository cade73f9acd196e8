#pragma once

#include "bake/kit/trace/RayTracer.h"
#include "engine/assets/ModelData.h"
#include "engine/math/Bounds.h"

namespace kf::bake {

/// How a model is posed for a picture.
struct Staging {
    /// Empty for the pose at rest.
    std::string clip;
    float time = 0;
    /// Nodes that are left out with all below them. So are nodes with the note "hidden".
    std::vector<std::string> hidden;
};

/// A model's visible triangles where they lie in one pose. It refers to the model, which must outlive it.
class PosedModel {
public:
    /// Throws if the clip is unknown.
    explicit PosedModel(const ModelData& model, const Staging& staging = {});

    const ModelData& model;
    /// Where each of the model's nodes is.
    std::vector<Pose> poses;
    /// Three to a triangle.
    std::vector<Vertex> vertices;
    /// One to a triangle.
    std::vector<int> materials;
    Bounds bounds;

    /// Throws if there is no such node. `path` is a name, with any number of its parents' names before it.
    const Pose& poseOf(std::string_view path) const;
    std::vector<Vec3> corners() const;
    /// The blend of a triangle's corners at a hit.
    Vertex vertexAt(const RayTracer::Hit& hit) const;

private:
    void addMesh(const NodeData& node, const Pose& pose);
};

/// Throws if the model has no such clip.
const ClipData& clipNamed(const ModelData& model, std::string_view name);

} // namespace kf::bake
