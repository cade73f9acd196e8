/*
 * Gathers nodes, materials, pictures and loosely drawn meshes, and turns them into one finished
 * model. Nodes, materials and pictures go straight into `data`, while meshes wait in a deque of
 * their own. Until the end, a node's `mesh` is an index into that deque; finish() works on a copy,
 * welds the surfaces and renumbers the nodes, so drawing can go on afterwards.
 */
#include "bake/kit/shapes/ModelBuilder.h"

#include <fmt/core.h>

#include <algorithm>
#include <unordered_map>

namespace kf::bake {

namespace {

// Merges vertices by their raw bytes, so two corners at one place stay apart if their normal, uv
// or any other field differs, even as 0 and -0. Index order is kept.
Surface welded(const Surface& loose)
{
    static_assert(sizeof(Vertex) == 10 * sizeof(float) + 12, "vertices are compared as bytes, so they have no padding");
    Surface surface{.material = loose.material};
    std::unordered_map<std::string_view, std::uint32_t> seen;
    for (const std::uint32_t index : loose.indices) {
        const Vertex& vertex = loose.vertices[index];
        // The keys view the input's vertices, which stay put; views into the growing output would
        // dangle when it reallocates.
        const std::string_view bytes(reinterpret_cast<const char*>(&vertex), sizeof vertex);
        const auto [entry, isNew] = seen.try_emplace(bytes, std::uint32_t(surface.vertices.size()));
        if (isNew)
            surface.vertices.push_back(vertex);
        surface.indices.push_back(entry->second);
    }
    return surface;
}

} // namespace

Material ModelBuilder::material(MaterialData look)
{
    data.materials.push_back(std::move(look));
    return {int(data.materials.size()) - 1};
}

Material ModelBuilder::material(MaterialData look, Image picture, float tile)
{
    look.texture = int(data.images.size());
    data.images.push_back(std::move(picture));
    return {material(std::move(look)).index, tile};
}

int ModelBuilder::node(std::string name, int parent, const Pose& pose)
{
    data.nodes.push_back({.name = std::move(name), .parent = parent, .pose = pose});
    return int(data.nodes.size()) - 1;
}

int ModelBuilder::nodeAt(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    // "Root/Arm" first resolves "Root" under parent -1, then looks for "Arm" under it. Without a
    // slash, npos + 1 wraps to 0 and the whole path is the name.
    const int parent = slash == std::string_view::npos ? -1 : nodeAt(path.substr(0, slash));
    const std::string_view name = path.substr(slash + 1);
    const auto found =
        std::ranges::find_if(data.nodes, [&](const NodeData& n) { return n.parent == parent && n.name == name; });
    return found != data.nodes.end() ? int(found - data.nodes.begin()) : node(std::string(name), parent);
}

MeshData& ModelBuilder::mesh(int node)
{
    int& index = data.nodes.at(node).mesh;
    if (index < 0) {
        index = int(meshes.size());
        // A deque keeps references to its elements valid when it grows at the end, which brushes
        // already handed out need.
        meshes.emplace_back();
    }
    return meshes[index];
}

ModelData ModelBuilder::finish() const
{
    ModelData model = data;
    std::vector<int> kept;
    for (const MeshData& loose : meshes) {
        MeshData mesh;
        for (const Surface& surface : loose.surfaces) {
            if (!surface.indices.empty())
                mesh.surfaces.push_back(welded(surface));
        }
        // Noted before the push, so it is the index the mesh is about to get. With no meshes in
        // `data`, three drawn meshes of which the second is empty give 0, -1, 1.
        kept.push_back(mesh.surfaces.empty() ? -1 : int(model.meshes.size()));
        if (!mesh.surfaces.empty())
            model.meshes.push_back(std::move(mesh));
    }
    for (NodeData& node : model.nodes)
        node.mesh = node.mesh < 0 ? -1 : kept[node.mesh];
    return model;
}

void save(const Output& output, std::string_view name, const ModelData& model)
{
    output.write(fmt::format("models/{}.glb", name), Gltf::write(model));
}

} // namespace kf::bake
