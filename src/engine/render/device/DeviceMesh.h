#pragma once

#include "engine/assets/ModelData.h"
#include "engine/render/device/Frustum.h"
#include "engine/render/device/Gl.h"

namespace kf::render {

/// Vertices on the device, laid out for the surface shader.
class VertexStore {
public:
    VertexStore();

    void fill(std::span<const Vertex> vertices, GLenum usage) { fillBuffer(GL_ARRAY_BUFFER, buffer, vertices, usage); }
    void bind() const { glBindVertexArray(layout); }

private:
    GlVertexArray layout;
    GlBuffer buffer;
};

/// A surface whose triangles stay on this side, in small clusters, so that a frame sends only those that it can see.
/// A software rasteriser sets up every triangle that it is sent on a single core.
struct DeviceSurface {
    struct Triangle {
        std::array<std::uint32_t, 3> corners;
        Vec4 plane;
        /// In a skinned mesh, the joint that alone moves it; none if it bends.
        std::optional<std::uint8_t> joint;

        bool faces(Vec3 point) const { return glm::dot(Vec3(plane), point) + plane.w > 0; }
    };
    struct Cluster {
        Bounds bounds;
        std::span<const Triangle> triangles;
    };

    explicit DeviceSurface(const Surface& surface);

    VertexStore vertices;
    std::vector<Triangle> triangles;
    std::vector<Cluster> clusters;
    Bounds bounds;
};

struct DeviceMesh {
    explicit DeviceMesh(const MeshData& mesh);

    std::vector<DeviceSurface> surfaces;
    Bounds bounds;
};

} // namespace kf::render
