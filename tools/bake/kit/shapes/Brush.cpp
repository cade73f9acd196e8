/*
 * Places, tints and textures shapes and appends them to a mesh. The methods that change a brush
 * return a copy and leave the original as it was, but all copies write to the same mesh until
 * `into` names another, and that mesh must outlive them. Every drawing method builds a shape and
 * ends in `add`, which returns the brush so that calls can be chained.
 */
#include "bake/kit/shapes/Brush.h"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include <algorithm>

namespace kf::bake {

std::array<std::uint8_t, 4> toBytes(Color color)
{
    // Adding a half rounds to the nearest step, so 0.5 becomes 128. Clamping first keeps the
    // result within a byte.
    const auto byte = [](float value) { return std::uint8_t(clamp01(value) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color fromBytes(const std::array<std::uint8_t, 4>& bytes)
{
    return Color(bytes[0], bytes[1], bytes[2], bytes[3]) / 255.f;
}

Brush Brush::at(Vec3 position, Vec3 angles) const
{
    return at(Pose{position, fromEuler(angles)});
}

Brush Brush::at(const Pose& pose) const
{
    Brush moved = *this;
    // Multiplying on the right places the new pose in the brush's own space, after its earlier
    // moves and scales. `turn` follows the rotation alone, for the projection of pictures.
    moved.transform = transform * pose.matrix();
    moved.turn = turn * pose.rotation;
    return moved;
}

Brush Brush::scaled(Vec3 factors) const
{
    return at(Pose{.scale = factors});
}

Brush Brush::with(Material newMaterial) const
{
    Brush changed = *this;
    changed.material = newMaterial;
    return changed;
}

Brush Brush::tinted(Color newTint) const
{
    Brush changed = *this;
    changed.tint = newTint;
    return changed;
}

Brush Brush::into(MeshData& other) const
{
    Brush changed = *this;
    changed.mesh = &other;
    return changed;
}

const Brush& Brush::add(const Shape& shape) const
{
    // The inverse transpose keeps normals at right angles to surfaces under uneven scaling. It
    // needs an inverse, so no scale factor may be zero.
    const glm::mat3 normalTransform = glm::transpose(glm::inverse(glm::mat3(transform)));
    const bool mirrors = glm::determinant(normalTransform) < 0;
    Surface& target = surface();
    const std::size_t first = target.vertices.size();
    for (Vertex vertex : shape.vertices) {
        vertex.position = point(vertex.position);
        vertex.normal = glm::normalize(normalTransform * vertex.normal);
        vertex.color = toBytes(fromBytes(vertex.color) * tint);
        target.indices.push_back(std::uint32_t(target.vertices.size()));
        target.vertices.push_back(vertex);
    }
    // Vertices are not shared, so each three in a row are one triangle, and swapping two of them
    // turns a mirrored one to face outward again without touching the indices. Starting at `first`
    // leaves earlier shapes alone.
    for (std::size_t i = first; i < target.vertices.size(); i += 3) {
        if (mirrors)
            std::swap(target.vertices[i + 1], target.vertices[i + 2]);
        if (material.tile > 0)
            projectPicture(&target.vertices[i]);
    }
    return *this;
}

const Brush& Brush::box(Vec3 centre, Vec3 size, float bevel) const
{
    return add(Shapes::box(size, bevel).place({centre}));
}

const Brush& Brush::span(Vec3 corner, Vec3 opposite, float bevel) const
{
    // `corner` takes the lower coordinate on each axis, as the size is the plain difference.
    return box((corner + opposite) / 2.f, opposite - corner, bevel);
}

const Brush& Brush::beam(Vec3 from, Vec3 to, Vec2 section, float bevel) const
{
    const Vec3 along = normalized(to - from);
    // Within about 2.6 degrees of vertical, up is too close to the beam's own direction to fix its
    // roll, so forward takes its place.
    const Quat facing = lookRotation(along, std::abs(along.y) > 0.999f ? Axis::forward : Axis::up);
    at(Pose{(from + to) / 2.f, facing}).add(Shapes::box({section, glm::distance(from, to)}, bevel));
    return *this;
}

const Brush& Brush::rod(Vec3 from, Vec3 to, float radius, int sides) const
{
    return tube({from, to}, radius, sides);
}

const Brush& Brush::cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) const
{
    return add(Shapes::tube({from, to}, {fromRadius, toRadius}, sides));
}

const Brush& Brush::sphere(Vec3 centre, Vec3 radii, int sides) const
{
    return add(Shapes::sphere(radii, sides).place({centre}));
}

const Brush& Brush::tube(const Path& path, float radius, int sides) const
{
    return add(Shapes::tube(path, {radius}, sides));
}

const Brush& Brush::extrude(const Outline& outline, float depth, float bevel) const
{
    return add(Shapes::extrusion(outline, depth, bevel));
}

Surface& Brush::surface() const
{
    // One surface gathers all that is drawn with a material. Appending may move the surfaces in
    // memory, so a reference from an earlier call must not be kept.
    const auto found = std::ranges::find(mesh->surfaces, material.index, &Surface::material);
    return found != mesh->surfaces.end() ? *found : mesh->surfaces.emplace_back(Surface{.material = material.index});
}

// The projection turns with the brush but does not move with it, so that walls drawn in pieces show no joins.
void Brush::projectPicture(Vertex* triangle) const
{
    const Quat back = glm::conjugate(turn);
    const Vec3 a = triangle[0].position;
    const Vec3 facing = glm::abs(back * glm::cross(triangle[1].position - a, triangle[2].position - a));
    // Faces at 45 degrees have two equal components that differ only by rounding. The margin
    // settles such ties the same way for every triangle, so a flat face does not switch projection
    // halfway: a slope between y and z is treated as a wall.
    constexpr float TieBreak = 1.01f;
    const bool level = facing.y > std::max(facing.x, facing.z) * TieBreak;
    for (Vertex& vertex : std::span(triangle, 3)) {
        // One picture covers `tile` units, so with a tile of 2 a point at 3 gets 1.5.
        const Vec3 p = back * vertex.position / material.tile;
        vertex.uv = level ? Vec2(p.x, -p.z) : Vec2(facing.x > facing.z * TieBreak ? p.z : p.x, -p.y);
    }
}

} // namespace kf::bake
