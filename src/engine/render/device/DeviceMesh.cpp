/*
 * Turns each surface of a mesh into vertices on the device and a list of triangles in memory. The
 * list is reordered in place by repeated halving, and each small part becomes a cluster with
 * bounds of its own. Clusters are views into that list, so it must neither grow nor be reordered
 * once they exist. Bounds are summed upwards, from clusters to surface to mesh.
 */
#include "engine/render/device/DeviceMesh.h"

#include <cstddef>

namespace kf::render {

namespace {

using Triangle = DeviceSurface::Triangle;

constexpr std::size_t clusterTriangles = 32;

// Weights are bytes that the shader reads as 0 to 1, so 255 is a full weight: {0, 255, 0, 0} gives
// joints[1], while {128, 127, 0, 0} gives none.
std::optional<std::uint8_t> soleJoint(const Vertex& vertex)
{
    const auto whole = std::ranges::find(vertex.weights, 255);
    return whole == vertex.weights.end() ? std::nullopt : std::optional(vertex.joints[whole - vertex.weights.begin()]);
}

Triangle triangleAt(const Surface& surface, std::size_t firstIndex)
{
    const std::uint32_t* index = &surface.indices[firstIndex];
    const auto corner = [&](int i) { return surface.vertices[index[i]].position; };
    // The normal is left unnormalised, because faces() needs only the sign of the result. A
    // triangle without area gets a zero plane and so faces nobody.
    const Vec3 normal = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
    const auto joint = [&](int i) { return soleJoint(surface.vertices[index[i]]); };
    // Three corners without a sole joint also compare equal, but joint(0) is then empty and the
    // result is still none.
    const bool stiff = joint(0) == joint(1) && joint(0) == joint(2);
    return {{index[0], index[1], index[2]}, {normal, -glm::dot(normal, corner(0))}, stiff ? joint(0) : std::nullopt};
}

/// Halves the triangles along their longest side until the parts are small.
void split(std::span<Triangle> triangles, std::span<const Vertex> vertices,
           std::vector<DeviceSurface::Cluster>& clusters)
{
    Bounds bounds;
    for (const Triangle& triangle : triangles) {
        for (const std::uint32_t corner : triangle.corners)
            bounds.add(vertices[corner].position);
    }
    // Halving goes by count and not by position, so it ends even if all triangles coincide: 100
    // become 50 and 50, then four clusters of 25.
    if (triangles.size() <= clusterTriangles) {
        // Neighbours in the model share vertices, which are shaded once if they come close together.
        std::ranges::sort(triangles, {}, &Triangle::corners);
        clusters.push_back({bounds, triangles});
        return;
    }
    const Vec3 size = bounds.size();
    const int axis = size.x > std::max(size.y, size.z) ? 0 : size.y > size.z ? 1 : 2;
    const std::size_t half = triangles.size() / 2;
    // A full sort is not needed: it is enough that no triangle in the first half lies beyond one
    // in the second.
    std::ranges::nth_element(triangles, triangles.begin() + half, {},
                             [&](const Triangle& triangle) { return vertices[triangle.corners[0]].position[axis]; });
    split(triangles.first(half), vertices, clusters);
    split(triangles.subspan(half), vertices, clusters);
}

} // namespace

VertexStore::VertexStore()
{
    bind();
    // The vertex array records the buffer that is bound when an attribute is set, so both must be
    // bound first.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    setAttribute<Vertex>(0, 3, GL_FLOAT, offsetof(Vertex, position));
    setAttribute<Vertex>(1, 3, GL_FLOAT, offsetof(Vertex, normal));
    setAttribute<Vertex>(2, 2, GL_FLOAT, offsetof(Vertex, uv));
    setAttribute<Vertex>(3, 2, GL_FLOAT, offsetof(Vertex, lightmapUv));
    setAttribute<Vertex>(4, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color), true);
    // Joints are indices and must reach the shader as whole numbers, unlike the colour and the
    // weights around them.
    setAttribute<Vertex>(5, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, joints));
    setAttribute<Vertex>(6, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, weights), true);
}

DeviceSurface::DeviceSurface(const Surface& surface)
{
    vertices.fill(surface.vertices, GL_STATIC_DRAW);
    triangles.reserve(surface.indices.size() / 3);
    // Indices left over at the end are ignored: 7 of them make two triangles.
    for (std::size_t i = 0; i + 2 < surface.indices.size(); i += 3)
        triangles.push_back(triangleAt(surface, i));
    // An empty list would otherwise yield one empty cluster.
    if (!triangles.empty())
        split(triangles, surface.vertices, clusters);
    for (const Cluster& cluster : clusters)
        bounds.add(cluster.bounds);
}

DeviceMesh::DeviceMesh(const MeshData& mesh)
{
    surfaces.reserve(mesh.surfaces.size());
    for (const Surface& surface : mesh.surfaces)
        bounds.add(surfaces.emplace_back(surface).bounds);
}

} // namespace kf::render
