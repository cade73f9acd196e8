#pragma once

#include "engine/assets/ModelData.h"

#include <vector>

namespace kf::bake {

using Outline = std::vector<Vec2>;
using Path = std::vector<Vec3>;

/// Loose triangles, three vertices each, which a recipe may bend, paint or weight before a Brush adds them to a mesh.
struct Shape {
    std::vector<Vertex> vertices;

    /// Works the normals out again, rounding over every edge that bends less than `creaseAngle`.
    Shape& shade(float creaseAngle);
    /// Turns it inside out.
    Shape& flip();
    Shape& place(const Pose& pose);
    Shape& append(const Shape& other);
};

/// Solids are centred on the origin and face outward whichever way their points run, unless said otherwise.
namespace Shapes {

inline constexpr float DefaultCrease = 50;

/// A flat face, convex or not, that faces whoever sees its corners run clockwise. If it has four corners, its
/// picture has the first at its bottom left.
Shape polygon(const Path& corners);
/// An upright rectangle that faces -z.
Shape panel(Vec2 size);
/// Each side shows the whole picture. 12 triangles, or 44 with a bevel.
Shape box(Vec3 size, float bevel = 0);
/// A skin over rings with equal numbers of points. The picture runs once around (u) and from the first ring (v = 0) to
/// the last.
Shape loft(const std::vector<Path>& rings, bool capped = true, float creaseAngle = DefaultCrease);
/// A profile of (radius, height) points turned about the y axis.
Shape lathe(const Outline& profile, int sides = 12, bool capped = true);
/// An ellipsoid with these half sizes.
Shape sphere(Vec3 radii, int sides = 12);
/// A round bar along `path`. `radii` holds one radius for all points, or one for each.
Shape tube(const Path& path, const std::vector<float>& radii, int sides = 8, bool capped = true);
/// An outline in x and y, convex or not, made `depth` thick along z.
Shape extrusion(const Outline& outline, float depth, float bevel = 0);

/// Points on an ellipse, from angle `from` (0 is +x, 90 is +y) to angle `to`, both included.
Outline arc(Vec2 centre, Vec2 radii, float from, float to, int segments);
Outline ellipse(Vec2 radii, int sides);
Outline roundedRectangle(Vec2 size, float radius, int cornerSegments = 2);
/// An outline laid in the x and y of `pose`: a ring for `loft`.
Path ring(const Outline& outline, const Pose& pose);

} // namespace Shapes

} // namespace kf::bake
