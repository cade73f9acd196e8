/*
 * Collects loose triangles from flat sheets, which floors and blocks are made of, and hands them
 * out as a mesh or as bare points. Calls chain, each adding to what is there.
 */
#pragma once

#include "engine/assets/ModelData.h"

namespace kf {

/// Triangles for a test to stand on.
struct Ground : Surface {
    /// Spans `along` and `across` from `corner` in `cuts` by `cuts` quads, facing along cross(along, across).
    Ground& sheet(Vec3 corner, Vec3 along, Vec3 across, int cuts = 1)
    {
        const Vec3 a = along / float(cuts), b = across / float(cuts);
        for (int i = 0; i < cuts * cuts; ++i) {
            const Vec3 start = corner + a * float(i / cuts) + b * float(i % cuts);
            // Two triangles with six vertices of their own, both wound so that they face along
            // cross(a, b). With 2 cuts, quad 3 starts at corner + a + b.
            for (const Vec3& offset : {Vec3(0), a, a + b, Vec3(0), a + b, b}) {
                indices.push_back(std::uint32_t(vertices.size()));
                vertices.push_back({start + offset});
            }
        }
        return *this;
    }

    Ground& floor(Vec3 middle, float width, int cuts = 1)
    {
        // Z before x, since cross(z, x) points up.
        return sheet(middle - Vec3(width / 2, 0, width / 2), {0, 0, width}, {width, 0, 0}, cuts);
    }

    Ground& block(Vec3 low, Vec3 size)
    {
        const Vec3 x(size.x, 0, 0), y(0, size.y, 0), z(0, 0, size.z);
        // The top and four sides, all facing outwards; there is no underside.
        return sheet(low + y, z, x).sheet(low, y, x).sheet(low + z, x, y).sheet(low, z, y).sheet(low + x, y, z);
    }

    std::shared_ptr<const MeshData> mesh() const { return std::make_shared<MeshData>(MeshData{{*this}}); }

    std::vector<Vec3> points() const
    {
        std::vector<Vec3> all;
        for (const Vertex& vertex : vertices)
            all.push_back(vertex.position);
        return all;
    }
};

} // namespace kf
