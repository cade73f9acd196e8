/*
 * Gathers the contacts between a convex shape and the triangles passed to `processTriangle`,
 * working in the mesh's space. The constructor reduces the shape to tips, which are tested against
 * faces, and an inner capsule, which is tested against edges. Both tests feed `add`, which keeps a
 * sorted list of limited size. After the last triangle `exposed` drops the edge contacts that a
 * kept contact already covers.
 */
#include "engine/physics/bullet/MeshContacts.h"

#include "engine/physics/bullet/Convert.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <algorithm>

namespace kf {

namespace {

constexpr float Tiny = 1e-12f;
/// Surfaces within this of one plane count as flush.
constexpr float Flush = 0.002f;
constexpr float SameDirection = 0.999999f;

/// The points at which two segments, each a start and a span, come closest.
std::pair<Vec3, Vec3> closestPoints(Vec3 a, Vec3 alongA, Vec3 b, Vec3 alongB)
{
    const float aa = glm::dot(alongA, alongA), ab = glm::dot(alongA, alongB), bb = glm::dot(alongB, alongB);
    const float fromA = glm::dot(alongA, b - a), fromB = glm::dot(alongB, a - b);
    const float skew = aa * bb - ab * ab;
    const float guess = skew > Tiny ? clamp01((ab * fromB + fromA * bb) / skew) : 0;
    // Divides by the second segment's squared length, so that one must not be a point. The first
    // may be, as it is for a sphere.
    const float onB = clamp01((ab * guess + fromB) / bb);
    const float onA = aa > Tiny ? clamp01((ab * onB + fromA) / aa) : 0;
    return {a + alongA * onA, b + alongB * onB};
}

/// A contact's plane keeps the shape off all that lies on or behind it, so an edge there would only add a false slope.
/// Two contacts in one plane are kept, which a shape needs to lie still.
bool hidden(const MeshContacts::Point& edge, std::span<const MeshContacts::Point> kept)
{
    int alike = 0;
    for (const MeshContacts::Point& other : kept) {
        if (other.gap > edge.gap + Flush || glm::dot(other.normal, edge.position - other.position) > Flush)
            continue;
        // A kept contact that leans another way hides the edge at once, one in the same direction
        // only as the second of its kind. An edge in a flat floor, with a normal tilted by 45
        // degrees, goes as soon as one floor contact at least as deep is kept.
        if (glm::dot(other.normal, edge.normal) < SameDirection || ++alike == 2)
            return true;
    }
    return false;
}

} // namespace

MeshContacts::MeshContacts(const btCollisionShape& shape, const btTransform& pose, float widestGap)
    : center(fromBullet(pose.getOrigin())), widestGap(widestGap)
{
    btVector3 low, half;
    shape.getAabb(btTransform::getIdentity(), low, half);
    radius = half[half.minAxis()];
    // A box of half sizes 0.5, 1 and 2 gets radius 0.5 and a half axis of 1.5, a sphere a half
    // axis of 0.
    halfAxis = fromBullet(pose.getBasis().getColumn(half.maxAxis())) * (half[half.maxAxis()] - radius);
    if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        for (int i = 0; i < 8; ++i)
            tips[tipCount++] = fromBullet(pose(half * btVector3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1)));
    } else {
        tips = {center - halfAxis, center + halfAxis};
        tipCount = halfAxis == Vec3(0) ? 1 : 2;
        tipRadius = radius;
    }
}

void MeshContacts::processTriangle(btVector3* corners, int, int)
{
    const Triangle triangle{fromBullet(corners[0]), fromBullet(corners[1]), fromBullet(corners[2])};
    const Vec3 area = glm::cross(triangle[1] - triangle[0], triangle[2] - triangle[0]);
    // Slivers have no reliable normal, and an edge without length would break `closestPoints`.
    if (glm::dot(area, area) < Tiny)
        return;
    touchFace(triangle, glm::normalize(area));
    for (int i = 0; i < 3; ++i)
        touchEdge(triangle[i], triangle[(i + 1) % 3]);
}

void MeshContacts::touchFace(const Triangle& triangle, Vec3 normal)
{
    // Points towards the shape's centre, so a triangle holds from both sides whatever its winding.
    // The `within` test keeps `normal`, which agrees with the winding.
    const Vec3 outward = glm::dot(center - triangle[0], normal) < 0 ? -normal : normal;
    for (const Vec3& tip : std::span(tips).first(tipCount)) {
        const float height = glm::dot(tip - triangle[0], outward), gap = height - tipRadius;
        const auto within = [&](int from, int to) {
            return glm::dot(glm::cross(triangle[to] - triangle[from], tip - triangle[from]), normal) >= 0;
        };
        if (gap < widestGap && height > -radius && within(0, 1) && within(1, 2) && within(2, 0))
            add({tip - outward * height, outward, gap, true});
    }
}

void MeshContacts::touchEdge(Vec3 from, Vec3 to)
{
    const auto [onAxis, onEdge] = closestPoints(center - halfAxis, halfAxis * 2.f, from, to - from);
    const float distance = glm::distance(onAxis, onEdge);
    if (distance - radius < widestGap && distance > Tiny)
        add({onEdge, (onAxis - onEdge) / distance, distance - radius, false});
}

void MeshContacts::add(const Point& point)
{
    const auto before = [](const Point& a, const Point& b) { return a.onFace != b.onFace ? a.onFace : a.gap < b.gap; };
    if (count < points.size())
        ++count;
    else if (!before(point, points.back()))
        return;
    std::size_t place = count - 1;
    for (; place > 0 && before(point, points[place - 1]); --place)
        points[place] = points[place - 1];
    points[place] = point;
}

std::span<const MeshContacts::Point> MeshContacts::exposed()
{
    std::size_t kept = 0;
    for (const Point& point : std::span(points).first(count)) {
        // Writing never overtakes reading, so the list shrinks in place. Faces come first, so each
        // edge is held against all of them, along with the kept edges at least as deep as itself.
        if (point.onFace || !hidden(point, std::span(points).first(kept)))
            points[kept++] = point;
    }
    count = kept;
    return std::span(points).first(count);
}

} // namespace kf
