/*
 * Turns a model and a moment of a clip into a flat list of triangles in their final places. The
 * constructor starts from the nodes' rest poses, overwrites what the clip moves, joins each pose
 * to its parent's and only then adds the visible meshes, as a skin may need any node's finished
 * pose. The vertices, the materials and the hits of a ray tracer built from `corners` share one
 * triangle numbering.
 */
#include "bake/kit/trace/PosedModel.h"

#include "bake/kit/shapes/Brush.h"

#include <fmt/core.h>

#include <algorithm>

namespace kf::bake {

namespace {

void apply(const Track& track, float time, Pose& pose)
{
    // `next` is the first key after `time`. With keys at 0, 0.5 and 1, a time of 0.6 blends keys 1
    // and 2 with a share of 0.2. Before the first key or after the last, both ends are the same
    // key, whose value holds. The track needs at least one key.
    const std::size_t next = std::ranges::upper_bound(track.times, time) - track.times.begin();
    const std::size_t from = next == 0 ? 0 : next - 1, to = std::min(next, track.times.size() - 1);
    const float share = from == to ? 0 : (time - track.times[from]) / (track.times[to] - track.times[from]);
    const Vec4 a = track.values[from], b = track.values[to];
    if (track.property == Track::Property::Rotation)
        pose.rotation = slerp({a.w, a.x, a.y, a.z}, {b.w, b.x, b.y, b.z}, share);
    else
        (track.property == Track::Property::Position ? pose.position : pose.scale) = Vec3(blend(a, b, share));
}

bool endsPath(const ModelData& model, int node, std::string_view path)
{
    // Matches from the last name upwards, so `arm/hand` finds a `hand` directly under an `arm`,
    // wherever that arm hangs. A path longer than the chain of parents fails on node -1.
    const std::size_t slash = path.rfind('/');
    return node >= 0 && model.nodes[node].name == path.substr(slash + 1)
           && (slash == std::string_view::npos || endsPath(model, model.nodes[node].parent, path.substr(0, slash)));
}

} // namespace

const ClipData& clipNamed(const ModelData& model, std::string_view name)
{
    const auto found = std::ranges::find(model.clips, name, &ClipData::name);
    if (found == model.clips.end())
        throw std::invalid_argument(fmt::format("the model has no clip {}", name));
    return *found;
}

PosedModel::PosedModel(const ModelData& model, const Staging& staging) : model(model)
{
    for (const NodeData& node : model.nodes)
        poses.push_back(node.pose);
    if (!staging.clip.empty()) {
        for (const Track& track : clipNamed(model, staging.clip).tracks)
            apply(track, staging.time, poses[track.node]);
    }
    std::vector<bool> hidden;
    for (std::size_t i = 0; i < model.nodes.size(); ++i) {
        const NodeData& node = model.nodes[i];
        // Relies on parents standing before their children in the list: the parent's pose is
        // already joined to its own ancestors here, and its hidden mark is settled.
        if (node.parent >= 0)
            poses[i] = poses[node.parent] * poses[i];
        hidden.push_back((node.parent >= 0 && hidden[node.parent]) || node.notes.contains("hidden")
                         || std::ranges::count(staging.hidden, node.name) > 0);
    }
    for (std::size_t i = 0; i < model.nodes.size(); ++i) {
        if (model.nodes[i].mesh >= 0 && !hidden[i])
            addMesh(model.nodes[i], poses[i]);
    }
}

void PosedModel::addMesh(const NodeData& node, const Pose& pose)
{
    std::vector<Mat4> joints;
    for (std::size_t i = 0; node.skin >= 0 && i < model.skins[node.skin].joints.size(); ++i)
        joints.push_back(poses[model.skins[node.skin].joints[i]].matrix() * model.skins[node.skin].inverseBind[i]);
    const Mat4 rigid = pose.matrix();
    for (const Surface& surface : model.meshes[node.mesh].surfaces) {
        materials.insert(materials.end(), surface.indices.size() / 3, surface.material);
        for (const std::uint32_t index : surface.indices) {
            Vertex vertex = surface.vertices[index];
            // A skinned vertex ignores the node's own pose and takes the weighted sum of its
            // joints' matrices: weights of 204 and 51 count as 0.8 and 0.2. The four must add up
            // to 255, or the vertex would be scaled.
            Mat4 matrix = joints.empty() ? rigid : Mat4(0);
            for (int i = 0; i < 4 && !joints.empty(); ++i)
                matrix += joints[vertex.joints[i]] * (float(vertex.weights[i]) / 255);
            vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
            vertex.normal = normalized(Vec3(matrix * Vec4(vertex.normal, 0)));
            bounds.add(vertex.position);
            vertices.push_back(vertex);
        }
    }
}

const Pose& PosedModel::poseOf(std::string_view path) const
{
    for (std::size_t node = 0; node < poses.size(); ++node) {
        if (endsPath(model, int(node), path))
            return poses[node];
    }
    throw std::invalid_argument(fmt::format("the model has no node {}", path));
}

std::vector<Vec3> PosedModel::corners() const
{
    std::vector<Vec3> all;
    for (const Vertex& vertex : vertices)
        all.push_back(vertex.position);
    return all;
}

Vertex PosedModel::vertexAt(const RayTracer::Hit& hit) const
{
    // The hit must come from a tracer built from this model's `corners`, where triangle 5 owns
    // vertices 15 to 17.
    const Vertex* corner = &vertices[std::size_t(hit.triangle) * 3];
    const auto mixed = [&](auto valueOf) {
        return valueOf(corner[0]) * hit.shares.x + valueOf(corner[1]) * hit.shares.y
               + valueOf(corner[2]) * hit.shares.z;
    };
    return {mixed([](const Vertex& v) { return v.position; }),
            normalized(mixed([](const Vertex& v) { return v.normal; })), mixed([](const Vertex& v) { return v.uv; }),
            mixed([](const Vertex& v) { return v.lightmapUv; }),
            toBytes(mixed([](const Vertex& v) { return fromBytes(v.color); }))};
}

} // namespace kf::bake
