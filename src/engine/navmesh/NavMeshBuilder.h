#pragma once

#include "engine/math/Math.h"

#include <span>
#include <vector>

namespace kf {

/// The walker that navigation meshes are made for.
namespace NavWalker {
inline constexpr float Radius = 0.4f;
inline constexpr float Height = 1.8f;
inline constexpr float Climb = 0.4f;
inline constexpr float MaxSlope = 45;
} // namespace NavWalker

/// Where a walker can stand on these triangles, as the bytes of one Detour tile in the triangles' own coordinates, with
/// flag 1 on every polygon. Triangle (a, b, c) faces along cross(b - a, c - a). Empty if there is nowhere to stand.
std::vector<std::uint8_t> buildNavMesh(std::span<const Vec3> vertices, std::span<const std::uint32_t> indices);

/// The triangles of a tile, three corners each, that can be walked to from `start`. None if it is off the mesh.
std::vector<Vec3> reachableGround(std::vector<std::uint8_t> tile, Vec3 start);

} // namespace kf
