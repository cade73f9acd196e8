/*
 * Shapes the land and plants around a map, from distant hills to tufts of grass. Simple forms such
 * as balls, lathed heaps and grids have their vertices displaced by noise, and are then coloured
 * and handed to a brush. Seeds come from the Range or from the site's chance, so one shape's
 * displacements belong together. Hills and surroundings are drawn on the distant site, while
 * drifts, boulders and trunks use solid brushes and leaves and weeds are just drawn.
 */
#include "bake/kit/props/Landscape.h"

#include "bake/kit/materials/Texture.h"
#include "bake/kit/props/Structures.h"

namespace kf::bake {

using enum Finish;

namespace {

constexpr Color Bark = rgb(0x6b5540);

/// A faceted ball with its corners pushed in and out.
Shape lump(Vec3 radii, int sides, int seed)
{
    Shape shape = Shapes::sphere(Vec3(1), sides);
    for (Vertex& vertex : shape.vertices) {
        // Rounding gives vertices that share a corner the same cell, and so the same push. Without
        // it the faces would be pushed apart and cracks would open.
        const Vec3 cell = glm::round(vertex.position * 50.f);
        const auto push = [&](int axis) {
            return Noise::hash(int(cell.x), int(cell.z), int(cell.y) + seed * 131 + axis * 7919);
        };
        vertex.position = (vertex.position + (Vec3(push(0), push(1), push(2)) - 0.5f) * 0.42f) * radii;
    }
    // Shading comes after the displacement, because the facets have to follow the moved corners.
    return shape.shade(0);
}

int seedOf(const Site& site)
{
    return int(site.chance() * 1000);
}

} // namespace

void hills(const Site& site, const Range& range)
{
    constexpr int Rows = 4;
    constexpr float DegreesPerColumn = 4;
    // A full circle gives 90 columns. A range under 4 degrees gives none, and nothing is drawn.
    const int columns = int((range.to - range.from) / DegreesPerColumn);
    const bool isRing = range.to - range.from >= 360;
    const auto at = [&](int column, int row) {
        const float along = float(column) / float(columns), up = float(row) / Rows;
        const float bearing = blend(range.from, range.to, along);
        // The remainder makes the last column reuse the jitter of the first, so a full ring closes
        // without a step.
        const float jitter = Noise::hash(column % columns, row, range.seed) - 0.5f;
        const float peaks = ramp(Noise::fractal({bearing / 360, up * 0.08f}, 13, range.seed, 3), 0.1f, 0.95f);
        // An open range sinks to the ground over its first and last fifth; a ring has no ends to
        // hide.
        const float taper = isRing ? 1 : ramp(std::min(along, 1 - along), 0, 0.2f);
        const Vec3 outward = angleAxis(bearing + jitter * 2, Axis::up) * Axis::forward;
        // In row 0 `up` is 0, so the whole foot lies 1 m below the site and no gap shows under the
        // hills.
        return outward * (range.distance + range.depth * (up + jitter * 0.15f))
               + Axis::up * (range.height * up * taper * (0.15f + peaks + jitter * 0.14f) - 1);
    };
    Shape slopes;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < Rows; ++row)
            slopes.append(
                Shapes::polygon({at(column, row), at(column, row + 1), at(column + 1, row + 1), at(column + 1, row)}));
    }
    for (Vertex& vertex : slopes.vertices)
        vertex.color = toBytes(blend(range.foot, range.crest, vertex.position.y / range.height * 1.4f));
    site.distant().draw(Plaster).add(slopes);
}

void surroundings(const Site& site, Vec2 low, Vec2 high, float reach, Finish finish, Color color)
{
    // Both paths list their corners in the same order, so each side becomes one quad between them.
    // `low` must hold the smaller coordinates and `reach` must lie beyond both corners.
    const Path inner{{low.x, 0, low.y}, {low.x, 0, high.y}, {high.x, 0, high.y}, {high.x, 0, low.y}};
    const Path outer{{-reach, 0, -reach}, {-reach, 0, reach}, {reach, 0, reach}, {reach, 0, -reach}};
    for (int side = 0; side < 4; ++side) {
        const int next = (side + 1) % 4;
        site.distant().draw(finish, color).polygon({inner[side], outer[side], outer[next], inner[next]});
    }
}

void drift(const Site& site, Vec3 radii, Color color)
{
    constexpr float Lean = 0.25f;
    // The outline starts slightly below 0, which buries the rim in the floor.
    Shape heap = Shapes::lathe({{1, -0.06f}, {0.72f, 0.26f}, {0.34f, 0.85f}, {0, 1}}, 9, false);
    for (Vertex& vertex : heap.vertices) {
        Vec3& p = vertex.position;
        const float reach = 0.75f + 0.5f * Noise::smooth(Vec2(p.x, p.z) / 2.f + 0.5f, 3, 3, seedOf(site));
        // The lean shifts points by a quarter of their height before scaling, so the peak ends up
        // at a quarter of `radii.x`. The noise seed has to be the same for every vertex, or the
        // outline would tear.
        p = Vec3(p.x * reach + p.y * Lean, p.y, p.z * reach) * radii;
    }
    for (Vertex& vertex : heap.shade(80).vertices) {
        // The buried rim gets upward normals, so that the heap's shading runs smoothly into flat
        // ground. This has to follow shade().
        if (vertex.position.y < 0)
            vertex.normal = Axis::up;
    }
    // The mottling depends on final positions, so it comes after the reshaping.
    mottle(site, heap);
    site.solid(Drifts, color).add(heap);
}

void boulder(const Site& site, Vec3 radii, Color color)
{
    // The centre is a quarter of the radius above ground, which sinks about three quarters of the
    // lower half.
    site.solid(Rock, color).at({0, radii.y * 0.25f, 0}, {0, site.chance(1) * 40, 0}).add(lump(radii, 8, seedOf(site)));
}

void tree(const Site& site, float height, Color leaves)
{
    // Sizes below are shares of the height. The top bough reaches 0.78 + 0.25 * 0.85, about 0.99,
    // so the tree ends close to `height`.
    const Site unit = site.at({}, site.chance() * 360).scaled(height);
    unit.solid(Planks, Bark)
        .add(Shapes::tube({{}, {0.015f, 0.3f, 0}, {-0.01f, 0.62f, 0}}, {0.04f, 0.028f, 0.018f}, 5, false));
    int seed = seedOf(site);
    for (const Vec4& bough : {Vec4(0, 0.78f, 0, 0.25f), Vec4(0.19f, 0.58f, 0.06f, 0.2f),
                              Vec4(-0.14f, 0.6f, 0.14f, 0.19f), Vec4(-0.06f, 0.56f, -0.18f, 0.18f)}) {
        unit.draw(Dirt, shaded(leaves, 0.85f + 0.3f * site.chance(seed)))
            .at(Vec3(bough))
            .add(lump(Vec3(1, 0.85f, 1) * bough.w, 6, seed));
        // A new seed gives the next bough another form and shade.
        ++seed;
    }
}

void pine(const Site& site, float height, Color needles)
{
    const Site unit = site.at({}, site.chance() * 360).scaled(height);
    unit.solid(Planks, Bark).add(Shapes::tube({{}, {0, 0.25f, 0}}, {0.028f}, 4, false));
    // A tier is its radius, base and tip. Each base lies below the tip of the tier beneath, which
    // hides the joint, and higher tiers are lighter.
    for (const Vec3& tier : {Vec3(0.24f, 0.15f, 0.6f), Vec3(0.19f, 0.38f, 0.8f), Vec3(0.13f, 0.62f, 1)})
        unit.draw(Dirt, shaded(needles, 0.75f + tier.y * 0.6f))
            .add(Shapes::lathe({{tier.x, tier.y}, {0, tier.z}}, 6).shade(0));
}

void weeds(const Site& site, Color color)
{
    constexpr int Blades = 9;
    Shape tuft;
    for (int i = 0; i < Blades; ++i) {
        // Offsets of 20 keep the chances for turn, root and height apart for up to 20 blades.
        const Quat turn = angleAxis(site.chance(i) * 360, Axis::up);
        const Vec3 root = turn * Vec3(0, 0, site.chance(i + 20) * 0.3f), side = turn * Vec3(0.035f, 0, 0);
        tuft.append(Shapes::polygon(
            {root - side, root + turn * Vec3(0, 0.22f + site.chance(i + 40) * 0.3f, 0.16f), root + side}));
    }
    site.draw(Plaster, color).add(tuft).add(tuft.flip());
}

} // namespace kf::bake
