#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/render/device/DeviceCache.h"
#include "engine/render/device/DeviceMesh.h"
#include "engine/render/passes/View.h"

#include <deque>

namespace kf::render {

using Meshes = DeviceCache<MeshData, DeviceMesh>;

/// A stretch of one of a draw list's arrays.
struct Range {
    std::size_t first = 0;
    std::size_t count = 0;
};

struct Draw {
    const Material* material = nullptr;
    const VertexStore* vertices = nullptr;
    Range indices;
    /// Empty unless it is skinned.
    Range boneRows;
    Mat4 toWorld{1};
    Vec3 centre{0};
    float distance = 0;
};

/// What one view draws in one frame.
class DrawList {
public:
    explicit DrawList(Meshes& meshes) : meshes(meshes) { }

    void begin(const View& view);
    /// The triangles that lie in the view and face it.
    void addVisible(const MeshRenderer& renderer);
    /// Up to `limit` triangles of each surface, wherever they are.
    void addUnculled(const MeshRenderer& renderer, std::size_t limit = SIZE_MAX);
    /// Four corners to a quad, in the world.
    void addQuads(Material material, std::span<const Vertex> corners, Vec3 centre);
    /// One triangle of each surface.
    void addSamples(const std::shared_ptr<const ModelData>& model);
    /// Sorts the solid draws from near to far and the blended ones from far to near, and hands the lists to the device.
    void finish();

    const View& view() const { return seenFrom; }
    std::span<const Draw> rigid() const { return rigidDraws; }
    std::span<const Draw> skinned() const { return skinnedDraws; }
    std::span<const Draw> blended() const { return blendedDraws; }
    std::span<const Vec4> boneRows(const Draw& draw) const
    {
        return {bones.data() + draw.boneRows.first, draw.boneRows.count};
    }
    void submit(const Draw& draw) const;

private:
    const DeviceMesh& meshOf(const std::shared_ptr<const MeshData>& mesh);
    void addRigid(const MeshRenderer& renderer);
    void addSkinned(const MeshRenderer& renderer);
    void addClusters(Draw draw, const DeviceSurface& surface, const Frustum& frustum, const Pose& pose);
    Range addBones(const Skin& skin);
    void addTriangles(const DeviceSurface& surface, std::size_t limit);
    void addTriangle(const DeviceSurface::Triangle& triangle);
    /// Gives the draw the indices that were added since the last one.
    void close(Draw draw);

    Meshes& meshes;
    View seenFrom;
    std::vector<Draw> rigidDraws;
    std::vector<Draw> skinnedDraws;
    std::vector<Draw> blendedDraws;
    std::vector<std::uint32_t> indices;
    std::size_t closedIndices = 0;
    std::deque<Material> ownMaterials;
    std::vector<Vec4> bones;
    std::vector<Vertex> quadCorners;
    VertexStore quadStore;
    GlBuffer indexBuffer;
};

} // namespace kf::render
