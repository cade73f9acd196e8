#pragma once

#include "engine/math/Math.h"

#include <memory>

namespace kf {

struct MeshData;

/// A collider's shape at its size in the world.
struct Geometry {
    enum class Kind { Box, Sphere, Capsule, Mesh };

    Kind kind = Kind::Box;
    /// Half its extent along each axis; for a mesh, its scale.
    Vec3 size{0};
    std::shared_ptr<const MeshData> mesh;

    bool operator==(const Geometry&) const = default;
};

inline float largest(Vec3 v)
{
    return std::max(std::abs(v.x), std::max(std::abs(v.y), std::abs(v.z)));
}

} // namespace kf
