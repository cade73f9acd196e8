/*
 * Assembles three vehicles from plain solids drawn on a site, each with its nose toward +x, its
 * wheels on y = 0 and its middle on z = 0. Bodies are side profiles in (x, y), extruded to the
 * full width. Doors, bands and the side glass of the truck and the car pass right through the body
 * and stand out by a centimetre or two, so one solid serves both flanks. Shared helpers add the
 * front, the windscreen and the wheels, and a simpler collider closes each vehicle.
 */
#include "bake/kit/props/Vehicles.h"

#include "bake/kit/materials/Texture.h"
#include "bake/kit/props/Structures.h"

namespace kf::bake {

using enum Finish;

namespace {

constexpr Color Rubber = rgb(0x27282a), Glass = rgb(0x2c3f4e), Underside = rgb(0x2a2b2d), Chrome = rgb(0x9a9d9c);

/// Calls `draw` for the right side of a vehicle (-z), and mirrored for the left.
template <class Draw>
void bothSides(const Site& site, Draw draw)
{
    // A z factor of -1 turns triangles inside out; Brush::add notices the mirroring and restores
    // their winding. Lettering drawn this way would read backwards on the left.
    for (const float side : {1.f, -1.f})
        draw([&](Finish finish, Color tint) { return site.draw(finish, tint).scaled({1, 1, side}); });
}

void axles(const Site& site, std::initializer_list<float> places, float radius, float width)
{
    bothSides(site, [&](auto brush) {
        for (const float x : places) {
            // The quarter turn lays the axis of the lathe along -z, so the heights in the profiles
            // run outward. At a width of 2.24 the hub starts at z = -0.82, the tread ends at
            // -1.12, level with the flank, and the shoulder bulges to -1.19.
            const Pose hub{{x, radius, 0.3f - width / 2}, fromEuler({-90, 0, 0})};
            brush(Plaster, Rubber).at(hub).lathe({{radius, 0}, {radius, 0.3f}, {radius * 0.8f, 0.37f}}, 10);
            brush(Metal, Chrome).at(hub).lathe({{radius * 0.55f, 0.36f}, {radius * 0.25f, 0.42f}}, 8);
            // Half of the arch's depth of 0.04 stands outside `width`, which keeps it in front of
            // bodywork that is no wider than that.
            brush(Plaster, rgb(0x141516))
                .at({x, radius, -width / 2})
                .extrude(Shapes::arc({}, Vec2(radius * 1.2f), 0, 180, 6), 0.04f);
        }
    });
}

/// The grille, lamps and bumper on a front at `nose`.
void face(const Site& site, Vec2 nose, float width)
{
    site.draw(Corrugated, Underside).box({nose, 0}, {0.08f, 0.42f, width * 0.5f});
    site.draw(Metal, Underside).box({nose.x + 0.05f, nose.y - 0.38f, 0}, {0.26f, 0.22f, width + 0.1f}, 0.04f);
    bothSides(site, [&](auto brush) {
        brush(Plaster, rgb(0xfff6d8))
            .rod({nose.x - 0.1f, nose.y, width * 0.36f}, {nose.x + 0.05f, nose.y, width * 0.36f}, 0.12f, 6);
    });
}

void windscreen(const Site& site, Vec2 bottom, Vec2 top, float width)
{
    site.draw(Plaster, Glass).beam({bottom, 0}, {top, 0}, {width, 0.05f});
}

} // namespace

void truck(const Site& site, Color paint, Color canvas)
{
    const Brush body = site.draw(Metal, paint);
    body.extrude({{0.9f, 0.6f}, {0.9f, 2.55f}, {2.05f, 2.55f}, {2.35f, 1.75f}, {3.5f, 1.6f}, {3.55f, 0.6f}}, 2.2f,
                 0.08f);
    body.span({-3.4f, 1, -1.2f}, {0.75f, 1.7f, 1.2f}, 0.04f);
    site.draw(Metal, Underside)
        .span({-3.3f, 0.5f, -0.8f}, {1, 1, 0.8f})
        .rod({-0.3f, 0.72f, -0.9f}, {0.7f, 0.72f, -0.9f}, 0.24f);
    site.draw(Plaster, Glass).extrude({{1.15f, 1.8f}, {1.15f, 2.36f}, {1.92f, 2.36f}, {2.13f, 1.8f}}, 2.24f);
    windscreen(site, {2.33f, 1.83f}, {2.11f, 2.42f}, 1.85f);
    std::vector<Path> hoops;
    for (int i = 0; i <= 6; ++i) {
        // Odd hoops are 0.07 lower and 0.035 narrower on each side, so the canvas sags between the
        // even ones: h drops from 3.15 to 3.08 and w from 1.22 to 1.185. The feet stay at 1.23,
        // which keeps the lower edge straight.
        const float sag = i % 2 == 1 ? 0.07f : 0, w = 1.22f - sag / 2, h = 3.15f - sag;
        const Outline hoop{{-1.23f, 1.62f}, {-w, h - 0.35f}, {0.35f - w, h},
                           {w - 0.35f, h},  {w, h - 0.35f},  {1.23f, 1.62f}};
        hoops.push_back(Shapes::ring(hoop, {{-3.42f + 0.7f * float(i), 0, 0}, fromEuler({0, 90, 0})}));
    }
    site.draw(Canvas, canvas).add(Shapes::loft(hoops, true, 5));
    face(site, {3.53f, 1.15f}, 2.2f);
    axles(site, {-2.5f, -1.3f, 2.6f}, 0.54f, 2.24f);
    // The profile goes down to the ground, so the space between the wheels is solid too.
    site.collider(Footing::Metal)
        .extrude({{-3.4f, 0}, {-3.4f, 3.1f}, {0.8f, 3.1f}, {2.1f, 2.5f}, {2.35f, 1.7f}, {3.55f, 1.6f}, {3.55f, 0}},
                 2.35f);
}

void bus(const Site& site, Color paint, Color band, std::string_view label)
{
    constexpr float Width = 2.5f;
    const Outline side{{-4.7f, 0.55f}, {-4.7f, 2.7f}, {-4.35f, 3.05f}, {2.8f, 3.05f},
                       {3.15f, 2.8f},  {3.35f, 1.8f}, {4.7f, 1.6f},    {4.75f, 0.55f}};
    site.draw(Metal, paint).extrude(side, Width, 0.14f);
    site.draw(Metal, band)
        .span({-4.72f, 1.62f, -1.265f}, {3.2f, 1.76f, 1.265f})
        .span({-4.72f, 0.7f, -1.265f}, {4.5f, 0.92f, 1.265f});
    site.draw(Metal, shaded(paint, 0.8f))
        .box({-2, 3.1f, 0}, {0.9f, 0.14f, 0.9f})
        .box({1, 3.1f, 0}, {0.9f, 0.14f, 0.9f});
    site.draw(Metal, Underside).span({-4.85f, 0.42f, -1.15f}, {4, 0.66f, 1.15f});
    windscreen(site, {3.34f, 1.9f}, {3.18f, 2.7f}, 2.1f);
    // Each flank is turned about the vertical instead of mirrored, so that the label reads the
    // right way on both. The windows lie evenly around the pivot at x = -0.8 and so land at the
    // same places on either side.
    for (const float yaw : {0.f, 180.f}) {
        const Site flank = site.at({-0.8f, 0, 0}, yaw).at({0, 0, -Width / 2});
        for (int i = -3; i <= 3; ++i)
            flank.draw(BarredWindow).at({float(i) * 1.06f, 2.27f, -0.02f}).add(Shapes::panel({0.92f, 0.8f}));
        lettering(flank.at({0, 1.36f, 0}), label, 0.26f, band);
    }
    // A yaw of 90 turns the panel's outward side, -z, to the rear at -x.
    site.at({-4.72f, 2.2f, 0}, 90).draw(BarredWindow).add(Shapes::panel({1.8f, 0.75f}));
    face(site, {4.73f, 1.1f}, Width);
    axles(site, {-2.8f, 3.6f}, 0.5f, Width + 0.04f);
    site.collider(Footing::Metal)
        .extrude({{-4.7f, 0}, {-4.7f, 3}, {3.1f, 3}, {3.35f, 1.75f}, {4.75f, 1.6f}, {4.75f, 0}}, Width);
}

void patrolCar(const Site& site, Color paint, Color doors)
{
    constexpr float Width = 1.85f;
    const Outline body{{-2.35f, 0.3f}, {-2.3f, 0.92f}, {-1.5f, 0.98f}, {1.1f, 0.98f}, {2.3f, 0.85f}, {2.35f, 0.3f}};
    const Outline cabin{{-1.55f, 0.95f}, {-1.05f, 1.46f}, {0.45f, 1.46f}, {1.15f, 0.95f}};
    site.draw(Metal, paint).extrude(body, Width, 0.08f);
    site.draw(Metal, doors).extrude(cabin, 1.62f, 0.05f).span({-0.9f, 0.4f, -0.935f}, {0.95f, 0.89f, 0.935f});
    site.draw(Plaster, Glass)
        .extrude({{-1.3f, 1.02f}, {-0.98f, 1.37f}, {-0.32f, 1.37f}, {-0.32f, 1.02f}}, 1.65f)
        .extrude({{-0.22f, 1.02f}, {-0.22f, 1.37f}, {0.4f, 1.37f}, {0.87f, 1.02f}}, 1.65f);
    windscreen(site, {1.06f, 1.02f}, {0.53f, 1.41f}, 1.4f);
    windscreen(site, {-1.48f, 1.03f}, {-1.11f, 1.41f}, 1.4f);
    site.draw(Glow, rgb(0xe0382c)).box({-0.2f, 1.52f, -0.3f}, {0.24f, 0.12f, 0.52f});
    site.draw(Glow, rgb(0x3468e0)).box({-0.2f, 1.52f, 0.3f}, {0.24f, 0.12f, 0.52f});
    // The scale shrinks all of the front, so the nose lands at x = 3.23 * 0.72 = 2.33 and y =
    // 0.65. Dividing the width by the same factor first brings it back to the full 1.85.
    face(site.scaled(0.72f), {3.23f, 0.9f}, Width / 0.72f);
    axles(site, {-1.4f, 1.45f}, 0.34f, Width);
    site.collider(Footing::Metal).span({-2.35f, 0, -Width / 2}, {2.35f, 0.95f, Width / 2}).extrude(cabin, 1.62f);
}

} // namespace kf::bake
