#pragma once

#include "bake/kit/Output.h"
#include "bake/kit/shapes/Brush.h"

#include <deque>

namespace kf::bake {

/// Puts a model together from nodes, materials and what brushes draw.
class ModelBuilder {
public:
    /// Everything but the meshes: add skins, clips, lamps and notes here.
    ModelData data;

    Material material(MaterialData look);
    /// A material with a picture that repeats every `tile` metres (0 keeps each shape's own layout).
    Material material(MaterialData look, Image picture, float tile = 0);

    /// Adds a node and returns its index.
    int node(std::string name, int parent = -1, const Pose& pose = {});
    /// The node at a path of names such as "Root/Arm"; whatever is missing of it is added.
    int nodeAt(std::string_view path);
    /// The mesh of a node, made on first use. It stays valid as long as this builder.
    MeshData& mesh(int node);
    /// Draws in the node's own frame.
    Brush brush(int node) { return Brush(mesh(node)); }

    /// The model, with equal vertices merged and empty meshes left out.
    ModelData finish() const;

private:
    std::deque<MeshData> meshes;
};

/// Writes "models/<name>.glb".
void save(const Output& output, std::string_view name, const ModelData& model);

} // namespace kf::bake
