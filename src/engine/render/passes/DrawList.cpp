/*
 * Gathers the triangles that one view draws in a frame. After begin(), the add methods append
 * indices to one shared array, and close() turns those added since its last call into a draw,
 * filed as blended, skinned or rigid. finish() sorts these lists and uploads the indices and
 * quads, which must happen before submit(). Draws point to materials and device meshes that they
 * do not own, so these must last until the drawing is done.
 */
#include "engine/render/passes/DrawList.h"

namespace kf::render {

namespace {

/// A large surface is drawn in bands that end at these distances, so that near things hide far ones before they are
/// shaded.
constexpr std::array bandEnds{20.f, 60.f, std::numeric_limits<float>::infinity()};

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

/// Where a point of the world is in the unbent mesh, for each bone.
std::vector<Vec3> seenByBones(std::span<const Vec4> rows, Vec3 point)
{
    std::vector<Vec3> points;
    for (std::size_t i = 0; i < rows.size(); i += 3)
        points.emplace_back(Vec4(point, 1) * glm::inverse(Mat4(rows[i], rows[i + 1], rows[i + 2], {0, 0, 0, 1})));
    return points;
}

Draw ofSurface(Draw draw, const MeshRenderer& renderer, const DeviceMesh& mesh, std::size_t surface)
{
    draw.material = &renderer.materials.at(surface);
    draw.vertices = &mesh.surfaces[surface].vertices;
    return draw;
}

} // namespace

void DrawList::begin(const View& view)
{
    seenFrom = view;
    rigidDraws.clear();
    skinnedDraws.clear();
    blendedDraws.clear();
    indices.clear();
    // Must be reset along with the indices, since the next draw starts from here.
    closedIndices = 0;
    ownMaterials.clear();
    bones.clear();
    quadCorners.clear();
}

void DrawList::addVisible(const MeshRenderer& renderer)
{
    if (!renderer.mesh() || !seenFrom.shows(renderer))
        return;
    if (renderer.skin.joints.empty())
        addRigid(renderer);
    else
        addSkinned(renderer);
}

void DrawList::addUnculled(const MeshRenderer& renderer, std::size_t limit)
{
    if (!renderer.mesh())
        return;
    const DeviceMesh& mesh = meshOf(renderer.mesh());
    // The distance stays 0, so the stable sort in finish() keeps these draws in the order in which
    // they were added.
    Draw draw{.boneRows = addBones(renderer.skin), .toWorld = renderer.object().pose().matrix()};
    for (std::size_t i = 0; i < mesh.surfaces.size(); ++i) {
        addTriangles(mesh.surfaces[i], limit);
        close(ofSurface(draw, renderer, mesh, i));
    }
}

void DrawList::addQuads(Material material, std::span<const Vertex> corners, Vec3 centre)
{
    // The loop's end relies on the corners not being stored yet. With 8 stored and 4 new ones, the
    // indices are 8, 9, 10 and 8, 10, 11. The number of corners must be a multiple of four.
    for (std::uint32_t first = quadCorners.size(); first < quadCorners.size() + corners.size(); first += 4)
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    quadCorners.insert(quadCorners.end(), corners.begin(), corners.end());
    // The draw keeps a pointer to the material. A deque does not move its elements as it grows at
    // the end, so the pointer stays valid.
    close({.material = &ownMaterials.emplace_back(std::move(material)),
           .vertices = &quadStore,
           .centre = centre,
           .distance = glm::distance(centre, seenFrom.eye.position)});
}

void DrawList::addSamples(const std::shared_ptr<const ModelData>& model)
{
    for (const NodeData& node : model->nodes) {
        if (node.mesh < 0 || node.notes.contains("hidden"))
            continue;
        const MeshData& mesh = model->meshes[node.mesh];
        // The rows of a single default joint keep the range from being empty, so close() files a
        // solid sample as skinned.
        const Range rows = node.skin < 0 ? Range{} : addBones({{Skin::Joint{}}});
        for (std::size_t i = 0; i < mesh.surfaces.size(); ++i) {
            // The pointer shares ownership of the whole model while pointing to one mesh, so the
            // cached copy lasts as long as the model.
            const DeviceSurface& surface = meshOf({model, &mesh}).surfaces[i];
            addTriangles(surface, 1);
            close({.material = &ownMaterials.emplace_back(materialOf(model, mesh.surfaces[i].material)),
                   .vertices = &surface.vertices,
                   .boneRows = rows});
        }
    }
}

void DrawList::finish()
{
    std::ranges::stable_sort(rigidDraws, std::less(), &Draw::distance);
    std::ranges::stable_sort(skinnedDraws, std::less(), &Draw::distance);
    std::ranges::stable_sort(blendedDraws, std::greater(), &Draw::distance);
    quadStore.fill(quadCorners, GL_STREAM_DRAW);
    // The index buffer is bound into the current vertex array, so one of the list's own is made
    // current to leave all others alone.
    quadStore.bind();
    fillBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, indices);
}

void DrawList::submit(const Draw& draw) const
{
    draw.vertices->bind();
    // Each vertex store has a vertex array with its own index buffer binding, so this must follow
    // bind().
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glDrawElements(GL_TRIANGLES, draw.indices.count, GL_UNSIGNED_INT,
                   bufferOffset(draw.indices.first * sizeof(GLuint)));
}

const DeviceMesh& DrawList::meshOf(const std::shared_ptr<const MeshData>& mesh)
{
    return meshes.get(mesh, 0, [&] { return DeviceMesh(*mesh); });
}

void DrawList::addRigid(const MeshRenderer& renderer)
{
    const DeviceMesh& mesh = meshOf(renderer.mesh());
    const Pose& pose = renderer.object().pose();
    const Draw draw{.toWorld = pose.matrix(), .centre = pose.point(mesh.bounds.centre())};
    // Including the pose brings the view into the mesh's own space, where the bounds of surfaces
    // and clusters can be tested as they are.
    const Frustum frustum(seenFrom.toClip * draw.toWorld);
    for (std::size_t i = 0; i < mesh.surfaces.size(); ++i) {
        if (frustum.touches(mesh.surfaces[i].bounds))
            addClusters(ofSurface(draw, renderer, mesh, i), mesh.surfaces[i], frustum, pose);
    }
}

void DrawList::addSkinned(const MeshRenderer& renderer)
{
    const DeviceMesh& mesh = meshOf(renderer.mesh());
    const Bounds joints = jointBounds(renderer.skin);
    // The bounds at rest do not fit a bent mesh, so the box around the joints is grown by a third
    // of the scaled diagonal: a mesh of 1 by 2 by 2 reaches 1 further on each side.
    const float reachBeyondJoints = glm::length(mesh.bounds.size() * renderer.object().pose().scale) / 3;
    if (!Frustum(seenFrom.toClip).touches(joints.grown(Vec3(reachBeyondJoints))))
        return;
    const Vec3 eye = seenFrom.eye.position;
    const Draw draw{.boneRows = addBones(renderer.skin),
                    .centre = joints.centre(),
                    .distance = glm::distance(joints.centre(), eye)};
    // Planes are stored for the unbent mesh. Taking the eye into each bone's space once is enough
    // to test all triangles that the bone moves alone.
    const std::vector<Vec3> eyes = seenByBones(boneRows(draw), eye);
    for (std::size_t i = 0; i < mesh.surfaces.size(); ++i) {
        const bool twoSided = renderer.materials.at(i).twoSided;
        for (const auto& triangle : mesh.surfaces[i].triangles) {
            // A triangle that bends has no fixed plane and is kept whichever way it faces.
            if (twoSided || !triangle.joint || triangle.faces(eyes.at(*triangle.joint)))
                addTriangle(triangle);
        }
        close(ofSurface(draw, renderer, mesh, i));
    }
}

void DrawList::addClusters(Draw draw, const DeviceSurface& surface, const Frustum& frustum, const Pose& pose)
{
    const Vec3 eye = pose.localPoint(seenFrom.eye.position);
    std::vector<std::pair<float, const DeviceSurface::Cluster*>> seen;
    for (const auto& cluster : surface.clusters) {
        // By its farthest corner, so that floors and seas come after what stands on them.
        const Vec3 farthest = glm::abs(cluster.bounds.centre() - eye) + cluster.bounds.size() / 2.f;
        // Scaling each axis of the local offset gives the distance in the world, since rotation
        // does not change a length.
        if (frustum.touches(cluster.bounds))
            seen.emplace_back(glm::length(farthest * pose.scale), &cluster);
    }
    std::ranges::sort(seen);

    // Carries on from band to band, so each cluster is used once. Clusters at 5, 18 and 70 make a
    // draw at distance 18 and one at 70; the empty middle band makes none.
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
        // A joint without an object still takes three rows of zeros, so joint j always starts at
        // row 3 * j. The fourth row of a pose is 0, 0, 0, 1 and is left out.
        const Mat4 rows = glm::transpose(joint.object ? joint.object->pose().matrix() * joint.inverseBind : Mat4(0));
        bones.insert(bones.end(), {rows[0], rows[1], rows[2]});
    }
    return {first, bones.size() - first};
}

void DrawList::addTriangles(const DeviceSurface& surface, std::size_t limit)
{
    for (const auto& triangle : std::span(surface.triangles).first(std::min(limit, surface.triangles.size())))
        addTriangle(triangle);
}

void DrawList::addTriangle(const DeviceSurface::Triangle& triangle)
{
    for (const std::uint32_t corner : triangle.corners)
        indices.push_back(corner);
}

void DrawList::close(Draw draw)
{
    // If 300 indices were closed and there are now 360, the draw gets 60 from 300 on. Indices
    // refer to one vertex store, so a surface must be closed before triangles of another are
    // added.
    draw.indices = {closedIndices, indices.size() - closedIndices};
    closedIndices = indices.size();
    if (draw.indices.count > 0)
        (isBlended(*draw.material) ? blendedDraws : draw.boneRows.count ? skinnedDraws : rigidDraws).push_back(draw);
}

} // namespace kf::render
