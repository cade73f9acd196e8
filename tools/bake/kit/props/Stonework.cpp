/*
 * Builds round-headed openings with their dressings, and other masonry and ironwork, from flat
 * outlines that are extruded or filled. archOutline is the common base: archway cuts it into a
 * wall, archStones lays stones along it, and archedPanel fills it as a door or window. Fronts face
 * -z. Colliders are left to solid brushes or to simple shapes added at the end, so arch stones,
 * panels, banners and chains are drawn without one.
 */
#include "bake/kit/props/Stonework.h"

#include "bake/kit/materials/Texture.h"
#include "bake/kit/props/Clutter.h"

namespace kf::bake {

using enum Finish;

namespace {

/// From the left foot over the top to the right foot.
Outline archOutline(Vec2 opening)
{
    // The head is a half circle, so it takes up half the width in height: an opening 3 wide and 4
    // high has upright sides to 2.5. The height must be at least half the width.
    const float radius = opening.x / 2;
    Outline points = Shapes::arc({0, opening.y - radius}, Vec2(radius), 180, 0, opening.x > 2 ? 8 : 5);
    points.insert(points.begin(), {-radius, 0});
    points.push_back({radius, 0});
    return points;
}

} // namespace

void archway(const Site& site, Vec3 size, Vec2 opening, Paint wall, Color dressing)
{
    Outline face = archOutline(opening);
    // The outline goes on from the right foot around the outside of the wall, which makes the
    // opening a notch from below and needs no separate hole.
    face.insert(face.end(), {{size.x / 2, 0}, {size.x / 2, size.y}, {-size.x / 2, size.y}, {-size.x / 2, 0}});
    site.solid(wall.finish, wall.tint).extrude(face, size.z);
    // Each ring of stones stands 0.1 proud of its face. The slightly smaller opening lets the
    // stones cover the wall's inner edge by 5 cm.
    for (const float side : {-1.f, 1.f})
        archStones(site.at({0, 0, side * (size.z / 2 - 0.2f)}), opening - Vec2(0.1f, 0.05f), 0.6f, dressing);
}

void archStones(const Site& site, Vec2 opening, float depth, Color color)
{
    const float width = 0.14f + opening.x * 0.08f;
    // Adding the width twice across and once upward leaves both arcs with the same centre, so the
    // ring is equally thick all round.
    const Outline inner = archOutline(opening), outer = archOutline(opening + Vec2(2 * width, width));
    // The first and last stones are the upright sides in one piece; those between follow the arc.
    for (std::size_t i = 1; i < inner.size(); ++i) {
        site.draw(Plaster, shaded(color, 0.84f + 0.16f * site.chance(int(i))))
            .extrude({inner[i - 1], outer[i - 1], outer[i], inner[i]}, depth);
    }
}

void archedPanel(const Site& site, Vec2 size, Paint infill, Color dressing)
{
    site.draw(infill.finish, infill.tint).polygon(Shapes::ring(archOutline(size), {{0, 0, -0.05f}}));
    // Wide panels get real stones. Narrow ones get a flat surround 2.5 cm behind the infill,
    // showing 0.2 at the sides and top, and a sill.
    if (size.x > 1.3f) {
        archStones(site, size, 0.4f, dressing);
        return;
    }
    site.draw(Plaster, dressing)
        .polygon(Shapes::ring(archOutline(size + Vec2(0.4f, 0.2f)), {{0, 0, -0.025f}}))
        .box({0, -0.08f, 0}, {size.x + 0.5f, 0.16f, 0.36f});
}

void battlements(const Site& site, float length, Paint stone)
{
    constexpr float Breast = 0.7f, Thickness = 0.6f, Spacing = 2.2f;
    const Brush brush = site.solid(stone.finish, stone.tint);
    brush.span({0, 0, -Thickness / 2}, {length, Breast, Thickness / 2});
    // Rounding fits whole merlons to the length: 10 m gives five, 2 m apart and 1.1 m wide. The
    // minimum of 1 avoids dividing by zero on short walls.
    const float count = std::max(1.f, std::round(length / Spacing));
    for (float i = 0.5f; i < count; ++i)
        brush.box({length * i / count, Breast + 0.35f, 0}, {length / count * 0.55f, 0.7f, Thickness});
}

void bars(const Site& site, Vec2 size)
{
    constexpr float Spacing = 0.3f;
    const Brush iron = site.draw(Metal, rgb(0x55565c));
    // Bars stand in the middle of equal shares, so 1.2 m gives four at -0.45, -0.15, 0.15 and
    // 0.45.
    const float count = std::round(size.x / Spacing);
    for (float i = 0.5f; i < count; ++i) {
        const float x = size.x * (i / count - 0.5f);
        iron.add(Shapes::tube({{x, 0, 0}, {x, size.y, 0}}, {0.036f}, 3, false));
    }
    for (float y = 0.35f; y < size.y; y += 1.1f)
        iron.add(Shapes::tube({{-size.x / 2, y, 0}, {size.x / 2, y, 0}}, {0.06f}, 4, false));
    site.collider(Footing::Barrier).box({0, size.y / 2, 0}, {size, 0.2f});
}

void banner(const Site& site, Vec2 size, Color field, Color device)
{
    const float half = size.x / 2, middle = -size.y * 0.4f;
    // The cloth hangs down from y = 0, and the raised middle point cuts a notch into its lower
    // edge.
    site.draw(Canvas, field)
        .at({0, 0, -0.14f})
        .extrude({{-half, 0}, {half, 0}, {half, -size.y}, {0, half * 0.8f - size.y}, {-half, -size.y}}, 0.03f);
    // The device lies at z = -0.18, just in front of the cloth's face at about -0.155. The stripe
    // follows the at(), which would move the diamond too if it came first.
    site.draw(Canvas, device)
        .polygon({{-half * 0.6f, middle, -0.18f},
                  {0, middle + half, -0.18f},
                  {half * 0.6f, middle, -0.18f},
                  {0, middle - half, -0.18f}})
        .at({0, -0.3f, -0.18f})
        .add(Shapes::panel({size.x, 0.14f}));
    site.draw(Metal, Iron).box({0, 0, -0.1f}, {size.x + 0.4f, 0.08f, 0.2f});
}

void chain(const Site& site, Vec3 from, Vec3 to)
{
    site.draw(Metal, Iron).add(Shapes::tube({from, to}, {0.04f}, 3, false));
}

void cart(const Site& site)
{
    site.draw(Planks, OldWood).box({0, 0.6f, 0}, {1.9f, 0.4f, 1.05f});
    site.draw(Canvas, rgb(0xc9b784)).sphere({-0.1f, 0.74f, 0}, {0.8f, 0.17f, 0.48f}, 6);
    for (const float side : {-1.f, 1.f}) {
        site.draw(Planks, shaded(OldWood, 0.8f))
            .beam({0.9f, 0.48f, side * 0.4f}, {2.1f, 0.05f, side * 0.34f}, {0.07f, 0.08f})
            .rod({-0.2f, 0.43f, side * 0.54f}, {-0.2f, 0.43f, side * 0.66f}, 0.39f, 10);
        // The iron rim is wider than the wooden disc but thinner, so the wood shows on both faces.
        site.draw(Metal, Iron)
            .rod({-0.2f, 0.43f, side * 0.55f}, {-0.2f, 0.43f, side * 0.64f}, 0.44f, 10)
            .rod({-0.2f, 0.43f, side * 0.6f}, {-0.2f, 0.43f, side * 0.73f}, 0.08f, 5);
    }
    // The box includes the wheels but not the shafts, which reach on to x = 2.1.
    site.collider(Footing::Wood).box({0, 0.42f, 0}, {1.9f, 0.84f, 1.25f});
}

void rubble(const Site& site, Color color)
{
    // Each stone is a position and a yaw in degrees.
    const std::array<Vec4, 5> stones{Vec4(-0.55f, 0.22f, 0, 8), Vec4(0.5f, 0.22f, 0.08f, -14),
                                     Vec4(-0.1f, 0.65f, 0.02f, 22), Vec4(1.3f, 0.05f, -0.35f, 50),
                                     Vec4(-1.2f, -0.05f, -0.5f, -35)};
    for (const Vec4& stone : stones) {
        const Site place = site.at(Vec3(stone), stone.w);
        place.draw(Rock, shaded(color, 0.85f + 0.2f * place.chance())).box({}, {0.95f, 0.44f, 0.6f}, 0.05f);
    }
    // The collider follows the pile of three stones; the two lying apart have their centres
    // outside it.
    site.collider(Footing::Dirt)
        .extrude({{-1.1f, 0}, {-1, 0.45f}, {-0.55f, 0.86f}, {0.35f, 0.86f}, {1, 0.45f}, {1.1f, 0}}, 0.62f);
}

} // namespace kf::bake
