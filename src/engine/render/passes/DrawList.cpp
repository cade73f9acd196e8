#include "engine/render/passes/DrawList.h"

namespace kf::render {

namespace {

/// A large surface is drawn in bands that end at these distances, so that near things hide far ones before they are
/// shaded.
constexpr std::array bandEnds{14.f, 40.f, std::numeric_limits<float>::infinity()};

bool isBlended(const Material& material)
{
    return material.blending == Blending::Alpha || material.blending == Blending::Additive;
}

Bounds jointBounds(const Skin& skin)
{
    Bounds bounds;
    for (const Skin::Joint& joint : skin.joints) {
        if (joint.object)
            bounds.add(joint.object->position());
    }
    return bounds;
}

} // namespace

void DrawList::begin(const View& view)
{
    seenFrom = view;
    rigidDraws.clear();
    skinnedDraws.clear();
    blendedDraws.clear();
    indices.clear();
    closedIndices = 0;
    bones.clear();
    quadCorners.clear();
}

void DrawList::addVisible(const MeshRenderer& renderer)
{
    if (!renderer.mesh() || !seenFrom.shows(renderer))
        return;
    if (renderer.skin.joints.empty())
        return addRigid(renderer);
    const float reach = glm::length(meshOf(renderer).bounds.size() * renderer.object().pose().scale) / 3;
    if (Frustum(seenFrom.toClip).touches(jointBounds(renderer.skin).grown(reach)))
        addUnculled(renderer);
}

void DrawList::addUnculled(const MeshRenderer& renderer, std::size_t limit)
{
    if (!renderer.mesh())
        return;
    const DeviceMesh& mesh = meshOf(renderer);
    const Pose& pose = renderer.object().pose();
    Draw draw{.boneRows = addBones(renderer.skin), .toWorld = pose.matrix()};
    draw.centre = draw.boneRows.count ? jointBounds(renderer.skin).centre() : pose.point(mesh.bounds.centre());
    draw.distance = glm::distance(draw.centre, seenFrom.eye.position);
    for (std::size_t i = 0; i < mesh.surfaces.size(); ++i) {
        const std::span triangles = mesh.surfaces[i].triangles;
        for (const auto& triangle : triangles.first(std::min(limit, triangles.size())))
            addTriangle(triangle);
        draw.material = &renderer.materials.at(i);
        draw.vertices = &mesh.surfaces[i].vertices;
        close(draw);
    }
}

void DrawList::addQuads(const Material& material, std::span<const Vertex> corners, Vec3 centre)
{
    for (std::uint32_t first = quadCorners.size(); first < quadCorners.size() + corners.size(); first += 4)
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    quadCorners.insert(quadCorners.end(), corners.begin(), corners.end());
    close({.material = &material,
           .vertices = &quadStore,
           .centre = centre,
           .distance = glm::distance(centre, seenFrom.eye.position)});
}

void DrawList::addSamples()
{
    static const Material plain, effect{.blending = Blending::Alpha, .unlit = true};
    const std::array<Vertex, 4> point;
    addQuads(effect, point, {});
    addQuads(plain, point, {});
    skinnedDraws.emplace_back(rigidDraws.back()).boneRows = addBones({{Skin::Joint{}}});
}

void DrawList::finish()
{
    std::ranges::stable_sort(rigidDraws, std::less(), &Draw::distance);
    std::ranges::stable_sort(skinnedDraws, std::less(), &Draw::distance);
    std::ranges::stable_sort(blendedDraws, std::greater(), &Draw::distance);
    quadStore.fill(quadCorners, GL_STREAM_DRAW);
    quadStore.bind();
    fillBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, indices);
}

void DrawList::submit(const Draw& draw) const
{
    draw.vertices->bind();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glDrawElements(GL_TRIANGLES, draw.indices.count, GL_UNSIGNED_INT,
                   bufferOffset(draw.indices.first * sizeof(GLuint)));
}

const DeviceMesh& DrawList::meshOf(const MeshRenderer& renderer)
{
    return meshes.get(renderer.mesh(), 0, [&] { return DeviceMesh(*renderer.mesh()); });
}

void DrawList::addRigid(const MeshRenderer& renderer)
{
    const DeviceMesh& mesh = meshOf(renderer);
    const Pose& pose = renderer.object().pose();
    Draw draw{.toWorld = pose.matrix(), .centre = pose.point(mesh.bounds.centre())};
    const Frustum frustum(seenFrom.toClip * draw.toWorld);
    for (std::size_t i = 0; i < mesh.surfaces.size(); ++i) {
        draw.material = &renderer.materials.at(i);
        draw.vertices = &mesh.surfaces[i].vertices;
        if (frustum.touches(mesh.surfaces[i].bounds))
            addClusters(draw, mesh.surfaces[i], frustum, pose);
    }
}

void DrawList::addClusters(Draw draw, const DeviceSurface& surface, const Frustum& frustum, const Pose& pose)
{
    const Vec3 eye = pose.localPoint(seenFrom.eye.position);
    std::vector<std::pair<float, const DeviceSurface::Cluster*>> seen;
    for (const auto& cluster : surface.clusters) {
        // By its farthest corner, so that floors and seas come after what stands on them.
        const Vec3 farthest = glm::abs(cluster.bounds.centre() - eye) + cluster.bounds.size() / 2.f;
        if (frustum.touches(cluster.bounds))
            seen.emplace_back(glm::length(farthest * pose.scale), &cluster);
    }
    std::ranges::sort(seen);

    auto next = seen.begin();
    for (const float bandEnd : bandEnds) {
        for (; next != seen.end() && next->first < bandEnd; ++next) {
            draw.distance = next->first;
            for (const auto& triangle : next->second->triangles) {
                if (draw.material->twoSided || triangle.faces(eye))
                    addTriangle(triangle);
            }
        }
        close(draw);
    }
}

Range DrawList::addBones(const Skin& skin)
{
    const std::size_t first = bones.size();
    for (const Skin::Joint& joint : skin.joints) {
        const Mat4 rows = glm::transpose(joint.object ? joint.object->pose().matrix() * joint.inverseBind : Mat4(0));
        bones.insert(bones.end(), {rows[0], rows[1], rows[2]});
    }
    return {first, bones.size() - first};
}

void DrawList::addTriangle(const DeviceSurface::Triangle& triangle)
{
    for (const std::uint32_t corner : triangle.corners)
        indices.push_back(corner);
}

void DrawList::close(Draw draw)
{
    draw.indices = {closedIndices, indices.size() - closedIndices};
    closedIndices = indices.size();
    if (draw.indices.count > 0)
        (isBlended(*draw.material) ? blendedDraws : draw.boneRows.count ? skinnedDraws : rigidDraws).push_back(draw);
}

} // namespace kf::render
