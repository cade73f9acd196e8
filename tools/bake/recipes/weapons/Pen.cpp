/*
 * Turns simple outlines into shapes and passes them to a brush. A Pen is a small value: finish,
 * position and scale calls return a changed copy, and drawing calls leave the pen as it was and
 * return it for chaining. Solid parts go through addShaded, which bakes light and wear into the
 * vertices, while wires, marks and dots go straight to add with a flat finish. Shapes are built in
 * their own axes and placed in gun space just before that.
 */
#include "Pen.h"

#include "bake/kit/materials/Texture.h"

#include <algorithm>

namespace kf::bake {
namespace {

/// Takes an outline's x to the gun's z.
const Pose SideView{.rotation = glm::quat(0.70710678f, 0, -0.70710678f, 0)};

/// Until a shape is shaded, the alpha of a vertex says whether it lies on a worn edge.
constexpr std::uint8_t OnEdge = 0;

// Has to run before the shape is placed, because the tests look at normals in the axes it was
// built in.
Shape withWornEdges(Shape shape, bool (*isEdge)(Vec3 absoluteNormal))
{
    for (Vertex& vertex : shape.vertices) {
        if (isEdge(glm::abs(vertex.normal)))
            vertex.color[3] = OnEdge;
    }
    return shape;
}

Color worn(Finish finish)
{
    const bool bare = finish.stuff == Stuff::Metal;
    return blend(shaded(finish.color, 1.15f), rgb(0xe8e6e2), bare ? 0.3f : 0.08f);
}

} // namespace

Pen Pen::operator()(Finish newFinish) const
{
    Pen changed = *this;
    changed.finish = newFinish;
    return changed;
}

Pen Pen::at(Vec3 position, Vec3 angles) const
{
    Pen moved = *this;
    moved.brush = brush.at(position, angles);
    return moved;
}

Pen Pen::scaled(Vec3 factors) const
{
    Pen changed = *this;
    changed.brush = brush.scaled(factors);
    return changed;
}

std::array<Pen, 2> Pen::bothSides(float x) const
{
    // The second pen mirrors first and moves after, so the same x lands on the other side and
    // whatever is drawn there is a mirror image.
    return {at({x, 0, 0}), scaled({-1, 1, 1}).at({x, 0, 0})};
}

const Pen& Pen::add(const Shape& shape) const
{
    brush.with((*palette)[finish.stuff], finish.color).add(shape);
    return *this;
}

// Light rises from 0.78 at the shape's lowest vertex to 1.14 at its highest, so half way up it is
// 0.96. Heights are the shape's own, before the brush turns it, so the light turns along with a
// rotated part. The shape must have some height, since the range is a divisor.
const Pen& Pen::addShaded(Shape shape) const
{
    constexpr float Underside = 0.78f, Topside = 1.14f, GrainTile = 140;
    float low = INFINITY, high = -INFINITY;
    for (const Vertex& vertex : shape.vertices) {
        low = std::min(low, vertex.position.y);
        high = std::max(high, vertex.position.y);
    }
    for (Vertex& vertex : shape.vertices) {
        const float light = blend(Underside, Topside, (vertex.position.y - low) / (high - low));
        vertex.color = toBytes((vertex.color[3] == OnEdge ? worn(finish) : finish.color) * Color(Vec3(light), 1));
        // Only wood keeps this layout, which runs its grain along the gun.
        vertex.uv = Vec2(vertex.position.z, vertex.position.y - std::abs(vertex.position.x)) / GrainTile;
    }
    // No colour goes to the brush here, as the vertices already contain the finish.
    brush.with((*palette)[finish.stuff]).add(shape);
    return *this;
}

const Pen& Pen::slab(const Outline& side, float width, float bevel) const
{
    // In the extrusion's axes the flat faces have a z of 1 and the sides 0, so values between them
    // belong to the bevel.
    const auto isBevel = [](Vec3 normal) { return normal.z > 0.3f && normal.z < 0.95f; };
    return addShaded(withWornEdges(Shapes::extrusion(side, width, bevel), isBevel).place(SideView));
}

const Pen& Pen::moulded(const Outline& side, float width, float rounding) const
{
    Shape shape = Shapes::extrusion(side, width, rounding).shade(50);
    // The flat faces stay flat, or their long triangles would show in the light.
    for (Vertex& vertex : shape.vertices) {
        // Has to follow the shading, which would otherwise replace these normals. With a width of
        // 42 and a rounding of 8 it takes the vertices beyond 17.
        if (std::abs(vertex.position.z) > width / 2 - rounding / 2)
            vertex.normal = {0, 0, vertex.position.z > 0 ? 1 : -1};
    }
    return addShaded(shape.place(SideView));
}

const Pen& Pen::block(Vec2 corner, Vec2 opposite, float width, float bevel) const
{
    // A flat side of the box has one component near 1; a bevelled edge has about 0.7 at most.
    const auto isBevel = [](Vec3 normal) { return std::max({normal.x, normal.y, normal.z}) < 0.9f; };
    const Vec2 size = opposite - corner, centre = (corner + opposite) / 2.f;
    return addShaded(
        withWornEdges(Shapes::box({width, size.y, size.x}, bevel), isBevel).place({{0, centre.y, centre.x}}));
}

const Pen& Pen::hull(const std::vector<Station>& stations, float roundness) const
{
    std::vector<Path> rings;
    for (const Station& cut : stations) {
        const Vec2 size{cut.width, cut.top - cut.bottom};
        // At a roundness of 1 the radius is 0.48 of the shorter side, just under the half at which
        // the corners would meet.
        const Outline section = Shapes::roundedRectangle(size, std::min(size.x, size.y) * 0.48f * roundness);
        rings.push_back(Shapes::ring(section, {{0, (cut.top + cut.bottom) / 2, cut.z}}));
    }
    return addShaded(Shapes::loft(rings));
}

const Pen& Pen::turned(const Outline& profile, float y, int sides) const
{
    std::vector<Path> rings;
    for (const Vec2& point : profile)
        rings.push_back(Shapes::ring(Shapes::ellipse(Vec2(point.y), sides), {{0, y, point.x}}));
    // A profile that returns to its first point is a closed ring and gets no caps. The angle stays
    // above the 360 / sides between neighbouring facets: six sides give 60.8 against 60.
    return addShaded(Shapes::loft(rings, profile.front() != profile.back(), std::max(38.f, 365 / float(sides))));
}

const Pen& Pen::hoop(float radius, float wall, float length, int sides) const
{
    const float half = length / 2, bore = radius - wall;
    return turned({{-half, bore}, {-half, radius}, {half, radius}, {half, bore}, {-half, bore}}, 0, sides);
}

const Pen& Pen::wire(const Path& path, float radius, int sides) const
{
    return add(Shapes::tube(path, {radius}, sides));
}

const Pen& Pen::pin(Vec2 centre, float radius, float width, int sides) const
{
    return wire({{-width / 2, centre.y, centre.x}, {width / 2, centre.y, centre.x}}, radius, sides);
}

const Pen& Pen::mark(const Outline& side, float width) const
{
    constexpr float Proud = 0.3f;
    Shape patch = Shapes::polygon(Shapes::ring(side, SideView));
    // Turns the patch to face +x whichever way round the outline was drawn; the mirrored pen then
    // serves the other side.
    if (patch.vertices.front().normal.x < 0)
        patch.flip();
    for (const Pen& face : bothSides(width / 2 + Proud))
        face.add(patch);
    return *this;
}

const Pen& Pen::marks(const Outline& side, float width, int count, Vec2 step) const
{
    for (int i = 0; i < count; ++i)
        at(Vec3(0, step.y, step.x) * float(i)).mark(side, width);
    return *this;
}

const Pen& Pen::dot(Vec3 centre, float radius, int sides) const
{
    // Flipped to face -z, toward the shooter, so a dot has to lie slightly behind the surface it
    // marks.
    return add(Shapes::polygon(Shapes::ring(Shapes::ellipse(Vec2(radius), sides), {centre})).flip());
}

Outline rectangle(Vec2 corner, Vec2 opposite)
{
    return {corner, {opposite.x, corner.y}, opposite, {corner.x, opposite.y}};
}

Outline slot(Vec2 corner, Vec2 opposite)
{
    // The corners may come in either order, because size is absolute and the centre is their mean.
    const Vec2 size = glm::abs(opposite - corner);
    Outline points = Shapes::roundedRectangle(size, std::min(size.x, size.y) * 0.3f, 1);
    for (Vec2& point : points)
        point += (corner + opposite) / 2.f;
    return points;
}

} // namespace kf::bake
