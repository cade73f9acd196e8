/*
 * Makes solids and flat faces as loose triangles and edits their normals, winding and place. Flat
 * faces are cut up by ear clipping, and round, swept and extruded solids are all described as
 * rings of points that loft skins, caps and turns outward. A box is put together from flat
 * polygons instead. Throughout, each run of three vertices is one triangle, whose front is the
 * side that cross(b - a, c - a) points to; code that bends a shape must keep that grouping.
 */
#include "bake/kit/shapes/Shape.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace kf::bake {

namespace {

constexpr float SmallestArea = 1e-11f;

// The result is normal to the triangle, with twice its area as length: legs of 1 and 1 at a right
// angle give length 1.
Vec3 areaVector(Vec3 a, Vec3 b, Vec3 c)
{
    return glm::cross(b - a, c - a);
}

// Sums a fan from the first corner. Where a concave outline makes the fan fold over itself, the
// parts cancel, so the sum still points to the front of the whole face.
Vec3 areaVector(const Path& corners)
{
    Vec3 sum{0};
    for (std::size_t i = 2; i < corners.size(); ++i)
        sum += areaVector(corners[0], corners[i - 1], corners[i]);
    return sum;
}

Vertex corner(Vec3 position, Vec2 uv)
{
    return {.position = position, .uv = uv};
}

// Gives all three corners the flat face normal. Slivers are dropped, as their normal would divide
// by almost zero; loft counts on this where a ring shrinks to a point and half of each quad has no
// area.
void addTriangle(Shape& shape, Vertex a, Vertex b, Vertex c)
{
    const Vec3 area = areaVector(a.position, b.position, c.position);
    if (glm::length(area) < SmallestArea)
        return;
    a.normal = b.normal = c.normal = glm::normalize(area);
    shape.vertices.insert(shape.vertices.end(), {a, b, c});
}

// An ear is a corner that doesn't bend inward and whose triangle holds no other remaining point.
// Points lying exactly on its edge block it, but points equal to one of its corners don't, so
// outlines may touch themselves. A straight corner passes too, and addTriangle then drops its
// empty triangle.
bool isEar(const Path& corners, const std::vector<std::size_t>& left, std::array<std::size_t, 3> ear, Vec3 facing)
{
    const Vec3 a = corners[ear[0]], b = corners[ear[1]], c = corners[ear[2]];
    const auto turnsRight = [&](Vec3 p, Vec3 q, Vec3 r) { return glm::dot(areaVector(p, q, r), facing) >= 0; };
    return turnsRight(a, b, c) && std::ranges::none_of(left, [&](std::size_t index) {
               const Vec3 p = corners[index];
               return p != a && p != b && p != c && turnsRight(a, b, p) && turnsRight(b, c, p) && turnsRight(c, a, p);
           });
}

// Clips one ear per round, so five corners take three rounds. `uvs` needs an entry for each
// corner.
void addFace(Shape& shape, const Path& corners, const std::vector<Vec2>& uvs)
{
    const Vec3 facing = areaVector(corners);
    std::vector<std::size_t> left(corners.size());
    std::iota(left.begin(), left.end(), 0);
    const auto earAt = [&](std::size_t i) {
        return std::array{left[i], left[(i + 1) % left.size()], left[(i + 2) % left.size()]};
    };
    while (left.size() >= 3) {
        std::size_t i = 0;
        // The search stops at the last candidate without testing it, so every round removes a
        // corner and the loop ends even if no ear is found.
        while (i + 1 < left.size() && !isEar(corners, left, earAt(i), facing))
            ++i;
        const auto [a, b, c] = earAt(i);
        addTriangle(shape, corner(corners[a], uvs[a]), corner(corners[b], uvs[b]), corner(corners[c], uvs[c]));
        std::erase(left, b);
    }
}

Vec3 centreOf(const Path& points)
{
    return std::accumulate(points.begin(), points.end(), Vec3(0)) / float(points.size());
}

// Six times the enclosed volume, positive if the faces point outward. The sign means something
// only for a closed surface, where the choice of `origin` makes no difference.
float signedVolume(const Shape& shape, Vec3 origin)
{
    float volume = 0;
    const auto& v = shape.vertices;
    for (std::size_t i = 0; i < v.size(); i += 3)
        volume += glm::dot(v[i].position - origin, areaVector(v[i].position, v[i + 1].position, v[i + 2].position));
    return volume;
}

/// The outline with every edge moved `distance` inward.
Outline inset(const Outline& outline, float distance)
{
    // Where an outline folds back sharply, 1 + dot nears 0 and the corner would shoot far off;
    // this floor on the divisor limits the shift.
    constexpr float SharpestMitre = 0.35f;
    // normalOf yields the left-hand normal, which points inward on a counter-clockwise outline (z
    // above 0) and has to be negated on a clockwise one.
    const float inward = areaVector(Shapes::ring(outline, {})).z > 0 ? 1 : -1;
    const auto normalOf = [&](Vec2 from, Vec2 to) {
        return Vec2(normalized({from.y - to.y, to.x - from.x, 0})) * inward;
    };
    Outline result;
    for (std::size_t i = 0, count = outline.size(); i < count; ++i) {
        const Vec2 before = normalOf(outline[(i + count - 1) % count], outline[i]);
        const Vec2 after = normalOf(outline[i], outline[(i + 1) % count]);
        // Moves the corner so that both its edges shift by `distance`. At corner (1, 0) of a
        // counter-clockwise unit square the normals are (0, 1) and (-1, 0), so 0.1 leads to (0.9,
        // 0.1).
        result.push_back(outline[i]
                         + (before + after) * distance / std::max(1 + glm::dot(before, after), SharpestMitre));
    }
    return result;
}

/// Adds a face of a convex solid around the origin.
void addOutward(Shape& shape, Path corners)
{
    // A face whose area vector points back towards the origin runs the wrong way round, so callers
    // may list corners in either direction.
    if (glm::dot(areaVector(corners), centreOf(corners)) < 0)
        std::ranges::reverse(corners);
    shape.append(Shapes::polygon(corners));
}

// Fills the gaps between a box's shrunken sides with 8 corner triangles and 12 edge strips, 32
// triangles in all.
void addBevels(Shape& shape, Vec3 half, float bevel)
{
    // The corner of one side's flat part: with half sizes of 1, a bevel of 0.1, positive signs and
    // axis 0 it is (1, 0.9, 0.9).
    const auto onSide = [&](Vec3 signs, int axis) {
        Vec3 point = half - bevel;
        point[axis] = half[axis];
        return point * signs;
    };
    Shape bevels;
    for (int index = 0; index < 8; ++index) {
        const Vec3 signs{index & 1 ? 1 : -1, index & 2 ? 1 : -1, index & 4 ? 1 : -1};
        addOutward(bevels, {onSide(signs, 0), onSide(signs, 1), onSide(signs, 2)});
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 end = signs;
            end[axis] = 1;
            const int a = (axis + 1) % 3, b = (axis + 2) % 3;
            // Only the negative end of an edge draws its strip, so each edge gets one and not two.
            if (end != signs)
                addOutward(bevels, {onSide(signs, a), onSide(signs, b), onSide(end, b), onSide(end, a)});
        }
    }
    // A bevel takes the colour of the picture's border.
    for (Vertex& vertex : bevels.vertices)
        vertex.uv = Vec2(0.02f);
    shape.append(bevels);
}

} // namespace

Shape& Shape::shade(float creaseAngle)
{
    // Corners count as one point if they round to the same cell of 0.05 mm, so triangles that
    // share no vertices are still smoothed together.
    constexpr float WeldsPerMetre = 20000;
    std::map<std::array<long, 3>, std::vector<std::size_t>> atPoint;
    std::vector<Vec3> facing(vertices.size());
    std::vector<float> weight(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const std::size_t first = i - i % 3;
        const Vec3 p = vertices[i].position;
        // The other two corners of the same triangle, wrapping round: for i = 4, `first` is 3 and
        // they are 5 and 3.
        const Vec3 next = normalized((vertices[first + (i + 1) % 3].position - p) * WeldsPerMetre);
        const Vec3 previous = normalized((vertices[first + (i + 2) % 3].position - p) * WeldsPerMetre);
        facing[i] = normalized(glm::cross(next, previous));
        // Weighting by the corner's angle keeps the result independent of how a flat face was cut
        // into triangles. The clamp stops rounding from making acos return NaN.
        weight[i] = std::acos(std::clamp(glm::dot(next, previous), -1.f, 1.f));
        const Vec3 cell = p * WeldsPerMetre;
        atPoint[{std::lround(cell.x), std::lround(cell.y), std::lround(cell.z)}].push_back(i);
    }
    // The slack keeps edges that bend by exactly `creaseAngle` on the smooth side.
    const float limit = std::cos(radians(creaseAngle)) - 1e-4f;
    for (const auto& [point, shared] : atPoint) {
        for (const std::size_t i : shared) {
            Vec3 sum{0};
            for (const std::size_t other : shared)
                sum += glm::dot(facing[i], facing[other]) >= limit ? facing[other] * weight[other] : Vec3(0);
            // If the facings cancel out, the old normal stays.
            if (const Vec3 normal = normalized(sum); normal != Vec3(0))
                vertices[i].normal = normal;
        }
    }
    return *this;
}

// Winding and normals have to turn together, or lighting and visible side would disagree.
Shape& Shape::flip()
{
    for (std::size_t i = 0; i < vertices.size(); i += 3)
        std::swap(vertices[i + 1], vertices[i + 2]);
    for (Vertex& vertex : vertices)
        vertex.normal = -vertex.normal;
    return *this;
}

Shape& Shape::place(const Pose& pose)
{
    const bool mirrors = pose.scale.x * pose.scale.y * pose.scale.z < 0;
    for (Vertex& vertex : vertices) {
        vertex.position = pose.point(vertex.position);
        // Normals are divided by the scale so that they stay at right angles to a stretched
        // surface; no factor may be 0. When mirrored they are negated here because flip() negates
        // them again while it repairs the winding.
        vertex.normal = glm::normalize(pose.rotation * (vertex.normal / pose.scale)) * (mirrors ? -1.f : 1.f);
    }
    return mirrors ? flip() : *this;
}

Shape& Shape::append(const Shape& other)
{
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    return *this;
}

Shape Shapes::polygon(const Path& corners)
{
    Shape shape;
    // Only four corners get a picture layout, with v growing downward; other counts get uv (0, 0)
    // throughout.
    addFace(shape, corners, corners.size() == 4 ? Outline{{0, 1}, {0, 0}, {1, 0}, {1, 1}} : Outline(corners.size()));
    return shape;
}

Shape Shapes::panel(Vec2 size)
{
    const Vec2 h = size / 2.f;
    return polygon({{-h.x, -h.y, 0}, {-h.x, h.y, 0}, {h.x, h.y, 0}, {h.x, -h.y, 0}});
}

Shape Shapes::box(Vec3 size, float bevel)
{
    const Vec3 half = glm::abs(size) / 2.f;
    // A bevel can't exceed half the thinnest side: a box 0.1 high takes at most 0.05, which leaves
    // its upright sides without a flat height.
    bevel = std::min({bevel, half.x, half.y, half.z});
    const Vec3 flat = half - bevel;
    Shape shape;
    for (const Vec3& out : {Axis::right, -Axis::right, Axis::up, -Axis::up, Axis::forward, -Axis::forward}) {
        // Must not be parallel to `out`, or the cross product below would be zero.
        const Vec3 upward = out.y == 0 ? Axis::up : Axis::forward;
        const Vec3 centre = out * half, up = upward * flat, right = glm::cross(out, upward) * flat;
        shape.append(polygon({centre - right - up, centre - right + up, centre + right + up, centre + right - up}));
    }
    if (bevel > 0)
        addBevels(shape, half, bevel);
    return shape;
}

// Rings need at least one point each and may run either way round, as the finished solid is turned
// outward at the end.
Shape Shapes::loft(const std::vector<Path>& rings, bool capped, float creaseAngle)
{
    if (rings.size() < 2 || std::ranges::any_of(rings, [&](const Path& r) { return r.size() != rings[0].size(); }))
        throw std::invalid_argument("a loft needs two or more rings of equal size");
    const std::size_t sides = rings[0].size();
    const auto at = [&](std::size_t ring, std::size_t side) {
        // The last side reuses the first point but with u = 1, so the picture doesn't run
        // backwards across the seam. shade() still rounds it, since it joins by position.
        return corner(rings[ring][side % sides], {float(side) / float(sides), float(ring) / float(rings.size() - 1)});
    };
    Shape skin;
    for (std::size_t ring = 0; ring + 1 < rings.size(); ++ring) {
        for (std::size_t side = 0; side < sides; ++side) {
            addTriangle(skin, at(ring, side), at(ring, side + 1), at(ring + 1, side + 1));
            addTriangle(skin, at(ring, side), at(ring + 1, side + 1), at(ring + 1, side));
        }
    }
    Shape caps;
    // Reversed, so that both caps wind consistently with the skin.
    addFace(caps, Path(rings.front().rbegin(), rings.front().rend()), Outline(sides, {0.5f, 0.01f}));
    addFace(caps, rings.back(), Outline(sides, {0.5f, 0.99f}));
    // The caps count even when they aren't wanted, because the volume of an open skin has no
    // dependable sign.
    const bool insideOut = signedVolume(skin, rings[0][0]) + signedVolume(caps, rings[0][0]) < 0;
    // Shaded before the caps join, which keeps the rims sharp.
    skin.shade(creaseAngle);
    if (capped)
        skin.append(caps);
    return insideOut ? skin.flip() : skin;
}

Shape Shapes::lathe(const Outline& profile, int sides, bool capped)
{
    std::vector<Path> rings;
    for (const Vec2& point : profile) {
        Path& around = rings.emplace_back();
        for (const Vec2& p : ellipse(Vec2(point.x), sides))
            around.push_back({p.x, point.y, p.y});
    }
    return loft(rings, capped);
}

Shape Shapes::sphere(Vec3 radii, int sides)
{
    Outline profile = arc({0, 0}, {1, 1}, 90, -90, std::max(3, sides / 2));
    // The cosine of 90 degrees isn't exactly 0 in floats; setting it makes the poles true points,
    // whose slivers are dropped.
    profile.front().x = profile.back().x = 0;
    return lathe(profile, sides, false).shade(90).place({.scale = radii});
}

Shape Shapes::tube(const Path& path, const std::vector<float>& radii, int sides, bool capped)
{
    // Five sides bend 72 degrees at each edge, just under this limit.
    constexpr float RoundsFiveSides = 75;
    std::vector<Path> rings;
    Vec3 up = Axis::up;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // The mean of the directions in and out of the point. At either end one difference is zero
        // and only the other should count.
        const Vec3 along = normalized(normalized(path[i] - path[i == 0 ? 0 : i - 1])
                                      + normalized(path[std::min(i + 1, path.size() - 1)] - path[i]));
        if (std::abs(glm::dot(along, up)) > 0.99f)
            up = std::abs(along.z) < 0.9f ? Axis::forward : Axis::right;
        // `up` is carried from ring to ring, so the tube doesn't twist along its bends; it is
        // replaced only when nearly parallel to the path. `radii` must not be empty, and its last
        // value serves any points beyond it.
        const Quat facing = lookRotation(along, up);
        up = facing * Axis::up;
        rings.push_back(ring(ellipse(Vec2(radii[std::min(i, radii.size() - 1)]), sides), {path[i], facing}));
    }
    return loft(rings, capped, RoundsFiveSides);
}

Shape Shapes::extrusion(const Outline& outline, float depth, float bevel)
{
    // A bevel goes as far in as it goes along z, so it bends 45 degrees and stays a crisp edge.
    constexpr float KeepsBevelsSharp = 32;
    const float half = depth / 2;
    const auto slice = [](const Outline& points, float z) { return ring(points, {.position = {0, 0, z}}); };
    if (bevel <= 0)
        return loft({slice(outline, -half), slice(outline, half)}, true, KeepsBevelsSharp);
    const Outline inner = inset(outline, bevel);
    return loft({slice(inner, -half), slice(outline, bevel - half), slice(outline, half - bevel), slice(inner, half)},
                true, KeepsBevelsSharp);
}

// Gives segments + 1 points, and needs at least one segment. Angles may run downward, as they do
// for a sphere's profile.
Outline Shapes::arc(Vec2 centre, Vec2 radii, float from, float to, int segments)
{
    Outline points;
    for (int i = 0; i <= segments; ++i) {
        const float angle = radians(blend(from, to, float(i) / float(segments)));
        points.push_back(centre + radii * Vec2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

Outline Shapes::ellipse(Vec2 radii, int sides)
{
    // Half a step round, so that four sides make an upright square.
    const float start = 180 / float(sides);
    // Stops one step short of the start, so the closing point isn't doubled: four sides give 45,
    // 135, 225 and 315 degrees.
    return arc({0, 0}, radii, start, 360 - start, sides - 1);
}

Outline Shapes::roundedRectangle(Vec2 size, float radius, int cornerSegments)
{
    Outline points;
    float angle = 0;
    for (const Vec2& signs : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        // For size (2, 1) and radius 0.25 the first bend is centred on (0.75, 0.25) and runs from
        // (1, 0.25) to (0.75, 0.5). The signs must stay in counter-clockwise order to match the
        // growing angle.
        const Outline bend = arc((size / 2.f - radius) * signs, Vec2(radius), angle, angle + 90, cornerSegments);
        points.insert(points.end(), bend.begin(), bend.end());
        angle += 90;
    }
    return points;
}

Path Shapes::ring(const Outline& outline, const Pose& pose)
{
    Path points;
    for (const Vec2& point : outline)
        points.push_back(pose.point({point, 0}));
    return points;
}

} // namespace kf::bake
