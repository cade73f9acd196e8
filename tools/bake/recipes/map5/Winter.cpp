/*
 * Provides the snow, ice, trees and warm lights that the depot's other builders put on their
 * models. Snow is laid as separate shapes over whatever is beneath, so callers pass the size and
 * height of the surface it has to fit. The lights build on one another: a yard lamp carries a wall
 * lantern, which hangs a lantern, which adds a glare and a lamp. Variation comes from chance on
 * the site, with different indices where one object needs several independent values.
 */
#include "Winter.h"

#include "Depot.h"

#include "bake/kit/materials/Texture.h"

namespace kf::bake::depot {

using enum Finish;

namespace {

/// Redder than the lamps look, since it is added to the blue of the dusk.
constexpr Color Warmth = rgb(0xff9c18);

} // namespace

// The site is the middle of the underside. Width and depth must each exceed 1.6 times the height,
// because the upper ring is drawn in by 0.8 of the height on every side.
void snowCap(const Site& site, Vec3 size)
{
    const Vec2 plan{size.x, size.z};
    const auto ring = [&](float inset, float y) {
        const Vec2 span = plan - 2 * inset;
        // The corner radius is held to a third of either side, so the rounding also fits narrow
        // caps.
        return Shapes::ring(Shapes::roundedRectangle(span, std::min({span.x / 3, span.y / 3, size.y}), 1),
                            {{0, y, 0}, fromEuler({90, 0, 0})});
    };
    site.draw(Drifts, Snow).add(Shapes::loft({ring(0, 0), ring(size.y * 0.8f, size.y)}, true, 70));
}

void snowSaddle(const Site& site, float radius, float length)
{
    Outline crescent = Shapes::arc({}, Vec2(radius), 42, 138, 4);
    // Lifts all but the two end points, so the snow is thick along the top and thins out to
    // nothing where it meets the barrel. Writing i + 1 < size instead of subtracting avoids
    // wrapping round on an empty outline.
    for (std::size_t i = 1; i + 1 < crescent.size(); ++i)
        crescent[i].y += 0.16f;
    site.at({}, 90).draw(Drifts, Snow).extrude(crescent, length);
}

void icicles(const Site& site, float length)
{
    Shape row;
    for (int i = 0; i < int(length / 0.4f); ++i) {
        // One icicle at most per 0.4 m slot, somewhere within it. The offset of 99 keeps the draws
        // for place and length apart for rows up to about 39 m.
        const float x = (float(i) + site.chance(i)) * 0.4f - length / 2, drop = site.chance(i + 99);
        // Short draws leave a gap, and squaring makes long icicles rare: 0.6 hangs 0.31, and 1
        // would hang 0.85.
        if (drop > 0.35f)
            row.append(Shapes::polygon({{x - 0.07f, 0, 0}, {x + 0.07f, 0, 0}, {x, -0.85f * drop * drop, 0}}));
    }
    // The slivers are flat, so a flipped copy makes them show from behind as well.
    site.distant().draw(Plaster, Snow).add(row).add(row.flip());
}

void snowyRoof(const Site& site, Vec3 size, Paint gables)
{
    constexpr float Overhang = 0.52f, Depth = 0.34f;
    gableRoof(site, size, {Planks, Slate}, gables);
    // Carries the roof's slope on past the wall: with a rise of 3 over a depth of 8 it falls 0.75
    // per metre, so 0.52 out the eave is 0.16 - 0.39 = -0.23.
    const float half = size.z / 2 + Overhang, eave = 0.16f - size.y / size.z * 2 * Overhang, ridge = size.y + 0.16f;
    // Goes up over the snow's surface from one eave to the other, then back under it by way of the
    // ridge. The order has to stay a closed loop.
    const Outline blanket{{-half, eave},
                          {0.15f - half, eave + Depth},
                          {-0.3f, ridge + Depth - 0.08f},
                          {0.3f, ridge + Depth - 0.08f},
                          {half - 0.15f, eave + Depth},
                          {half, eave},
                          {0, ridge}};
    site.at({}, 90).draw(Drifts, Snow).extrude(blanket, size.x + 2 * Overhang + 0.1f);
    for (const float side : {-1.f, 1.f})
        icicles(site.at({0, eave, side * half}), size.x);
}

void snowyPine(const Site& site, float height)
{
    constexpr Color Needles = rgb(0x27504a);
    constexpr int Boughs = 5;
    // From here on all sizes are fractions of the tree's height, and the turn keeps neighbouring
    // trees from looking alike.
    const Site unit = site.at({}, site.chance() * 360).scaled(height);
    unit.solid(Planks, Timber).add(Shapes::tube({{}, {0, 0.3f, 0}}, {0.025f}, 4, false));
    // Each tier holds its reach, the height of its tips and the height of its top.
    for (const Vec3& tier :
         {Vec3(0.28f, 0.06f, 0.52f), Vec3(0.22f, 0.26f, 0.68f), Vec3(0.16f, 0.47f, 0.84f), Vec3(0.1f, 0.68f, 1)}) {
        const Vec3 tip{0, tier.y, tier.x}, top{0, tier.z, 0};
        const auto notch = [&](float side) {
            // Notches lie 36 degrees to either side of a tip, so with five boughs 72 degrees apart
            // neighbours meet in the same point.
            return angleAxis(side * 180 / Boughs, Axis::up) * Vec3(0, tier.y + 0.05f, tier.x * 0.6f);
        };
        Shape bough = Shapes::polygon({notch(1), top, tip}).append(Shapes::polygon({tip, top, notch(-1)}));
        // Tip and top were built with x at exactly zero and the notches were not, so this finds
        // the bough's spine: white at the tip, half white at the top. It has to happen before the
        // bough is turned into place.
        for (Vertex& vertex : bough.vertices)
            vertex.color =
                toBytes(vertex.position.x == 0 ? blend(Needles, Snow, vertex.position == top ? 0.5f : 1) : Needles);
        for (int i = 0; i < Boughs; ++i)
            unit.at({}, tier.y * 170 + float(i) * 360 / Boughs).draw(Plaster).add(bough);
    }
}

void footprints(const Site& site, const Outline& trail)
{
    constexpr float Stride = 0.62f;
    for (std::size_t i = 1; i < trail.size(); ++i) {
        const Site leg = along(site, trail[i - 1], trail[i]);
        // Prints begin at the start of each leg and stop near its end: 3 m gets five, the last at
        // 2.48. Left and right start over with every leg.
        for (int step = 0; float(step + 1) * Stride < glm::distance(trail[i - 1], trail[i]) + 0.3f; ++step) {
            const Site print = leg.at({float(step) * Stride, 0.02f, step % 2 == 0 ? 0.13f : -0.13f});
            print.at({0, 0, 0.08f * print.chance()}, 24 * print.chance(1) - 12)
                .draw(Drifts, Trodden)
                .polygon(
                    {{-0.15f, 0, -0.04f}, {-0.15f, 0, 0.04f}, {0.08f, 0, 0.08f}, {0.18f, 0, 0}, {0.08f, 0, -0.08f}});
        }
    }
}

void glare(const Site& site, float size, Color color)
{
    // Three upright panels crossing at 60 degrees, so the halo keeps some width when seen from any
    // side. Each is dimmed, as they overlap.
    for (const float yaw : {0.f, 60.f, 120.f})
        site.at({}, yaw).draw(Halo, shaded(color, 0.4f)).add(Shapes::panel(Vec2(size)));
}

void lantern(const Site& site, float range)
{
    site.draw(Metal, Coal).lathe({{0.42f, 0.08f}, {0.1f, 0.28f}, {0.05f, 0.45f}}, 7);
    site.draw(Glow, rgb(0xfff0c8)).sphere({}, Vec3(0.19f), 6);
    glare(site, 2, rgb(0xffb050));
    // A longer range also burns brighter: 15 gives 0.85 + 0.9 = 1.75.
    site.lamp({0, -0.3f, 0}, Warmth, 0.85f + range * 0.06f, range);
}

void wallLantern(const Site& site, float range)
{
    site.draw(Metal, Coal).tube({{0, 0.1f, 0}, {0, 0.6f, -0.6f}, {0, 0.45f, -1}}, 0.035f, 4);
    // The bracket ends 0.45 above this point, exactly at the top of the lantern's cap.
    lantern(site.at({0, 0, -1}), range);
}

void yardLamp(const Site& site)
{
    constexpr float Height = 5.6f;
    site.solid(Metal, Coal).lathe({{0.2f, 0}, {0.17f, 1}, {0.08f, 1.2f}, {0.06f, Height + 0.2f}}, 5);
    wallLantern(site.at({0, Height, 0}), 15);
}

void litWindow(const Site& site, Vec2 size)
{
    Shape pane = Shapes::panel(size);
    // Only the corners are coloured, so the pane fades from orange at the top to Lamplight below.
    for (Vertex& vertex : pane.vertices)
        vertex.color = toBytes(vertex.position.y > 0 ? rgb(0xf09a40) : Lamplight);
    site.draw(Glow, shaded(Colors::white, 0.8f + 0.2f * site.chance())).at({0, 0, -0.02f}).add(pane);
    // Panes are about 0.55 by 0.7, but at least two each way: 1.5 by 0.8 gives three across and
    // two up.
    const Vec2 panes = glm::max(glm::round(size / Vec2(0.55f, 0.7f)), 2.f);
    const Brush bars = site.draw(Planks, Coal).at({0, 0, -0.04f});
    for (float i = 0; i <= panes.x; ++i)
        bars.at({size.x * (i / panes.x - 0.5f), 0, 0}).add(Shapes::panel({0.07f, size.y}));
    // Starts at 1, unlike the uprights, because the snow on the sill covers the bottom edge. These
    // bars sit 0.01 further out so that crossings don't share a plane.
    for (float i = 1; i <= panes.y; ++i)
        bars.at({0, size.y * (i / panes.y - 0.5f), -0.01f}).add(Shapes::panel({size.x + 0.07f, 0.07f}));
    site.draw(Drifts, Snow).box({0, -size.y / 2 - 0.05f, 0}, {size.x + 0.3f, 0.16f, 0.4f});
}

} // namespace kf::bake::depot
