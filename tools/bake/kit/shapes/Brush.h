#pragma once

#include "bake/kit/shapes/Shape.h"

namespace kf::bake {

/// A material of a model, and how its picture is laid on shapes.
struct Material {
    int index = 0;
    /// Metres that one repeat covers, projected along the brush's axes; 0 keeps each shape's own layout.
    float tile = 0;
};

/// Adds shapes to a mesh. It is a small value that carries a place, a material and a tint; changing one gives
/// a new brush, so a function that takes a brush draws wherever its caller points it:
///
///     const Brush lid = brush.at({0, 1, 0}, {0, 30, 0}).with(steel).tinted(rgb(0x884422));
///     lid.box({0, 0, 0}, {1, 0.1f, 1}, 0.02f).rod({-0.2f, 0.1f, 0}, {0.2f, 0.1f, 0}, 0.02f);
class Brush {
public:
    explicit Brush(MeshData& mesh) : mesh(&mesh) { }

    /// Moved, then turned by Euler angles, both in this brush's own frame.
    [[nodiscard]] Brush at(Vec3 position, Vec3 angles = {}) const;
    [[nodiscard]] Brush at(const Pose& pose) const;
    /// A negative factor mirrors.
    [[nodiscard]] Brush scaled(Vec3 factors) const;
    [[nodiscard]] Brush with(Material newMaterial) const;
    [[nodiscard]] Brush with(Material newMaterial, Color newTint) const { return with(newMaterial).tinted(newTint); }
    /// Replaces the tint, which multiplies the shapes' own vertex colours.
    [[nodiscard]] Brush tinted(Color newTint) const;
    /// The same brush drawing into another mesh.
    [[nodiscard]] Brush into(MeshData& other) const;

    const Brush& add(const Shape& shape) const;
    const Brush& box(Vec3 centre, Vec3 size, float bevel = 0) const;
    /// A box between two opposite corners.
    const Brush& span(Vec3 corner, Vec3 opposite, float bevel = 0) const;
    /// A bar with a rectangular section (width, height) between two points.
    const Brush& beam(Vec3 from, Vec3 to, Vec2 section, float bevel = 0) const;
    const Brush& rod(Vec3 from, Vec3 to, float radius, int sides = 8) const;
    const Brush& cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 8) const;
    const Brush& sphere(Vec3 centre, Vec3 radii, int sides = 12) const;
    const Brush& lathe(const Outline& profile, int sides = 12) const { return add(Shapes::lathe(profile, sides)); }
    const Brush& tube(const Path& path, float radius, int sides = 8) const;
    const Brush& extrude(const Outline& outline, float depth, float bevel = 0) const;
    const Brush& polygon(const Path& corners) const { return add(Shapes::polygon(corners)); }

    /// A point of this brush's frame in the mesh's.
    Vec3 point(Vec3 local) const { return Vec3(transform * Vec4(local, 1)); }
    Quat rotation() const { return turn; }

private:
    Surface& surface() const;
    void projectPicture(Vertex* triangle) const;

    MeshData* mesh;
    Mat4 transform{1};
    Quat turn{1, 0, 0, 0};
    Material material;
    Color tint = Colors::white;
};

/// A colour as a vertex holds it.
std::array<std::uint8_t, 4> toBytes(Color color);
Color fromBytes(const std::array<std::uint8_t, 4>& bytes);

} // namespace kf::bake
