/*
 * Furnishes the court: buildCourt lays the paving, then places buildings and props on it. The
 * helpers model their piece around the origin of the Site they are given, and buildCourt passes
 * them a moved and turned Site, so a piece can be shifted without touching its model. Nothing is
 * returned or kept between calls; the geometry goes straight into the Site. Some positions match
 * numbers in Walls.cpp, such as the keep's front and the battery's guns, and have to move with
 * them.
 */
#include "Fortress.h"

#include "bake/kit/materials/Texture.h"
#include "bake/kit/props/Clutter.h"
#include "bake/kit/props/Landscape.h"

namespace kf::bake::fortress {

using enum Finish;

namespace {

constexpr Color Shutter = rgb(0x3f7f8c);

// The eight rectangles meet edge to edge and cover West to East and z from -8 to North, so moving
// a seam such as x = -4.5 means changing both neighbours.
void ground(const Site& site)
{
    constexpr Paint Setts{Cobbles, rgb(0xd6cab2)}, Flags{Slabs, rgb(0xdcd0b6)}, Grass{Dirt, rgb(0x8ea65a)};
    floor(site, {West, -8}, {-22, North}, Flags);
    floor(site, {-22, -8}, {-4.5f, 20}, Setts);
    floor(site, {-4.5f, -8}, {0.5f, 20}, Flags);
    floor(site, {0.5f, -8}, {16, 20}, Setts);
    floor(site, {-22, 20}, {-7, North}, Grass);
    floor(site, {-7, 20}, {3, North}, Flags);
    floor(site, {3, 20}, {16, North}, Grass);
    floor(site, {16, -8}, {East, North}, Flags);
    site.draw(Plaster, Dressed)
        .span({-22, 0, 19.85f}, {-7, 0.08f, 20.15f})
        .span({3, 0, 19.85f}, {15.85f, 0.08f, 20.15f})
        .span({15.85f, 0, -5}, {16.15f, 0.08f, North});
    // These kerbs end at z = 27, the front face of the keep, which is 12 deep around z = 33.
    for (const float x : {-7.f, 3.f})
        site.draw(Plaster, Dressed).span({x - 0.15f, 0, 20.15f}, {x + 0.15f, 0.08f, 27});
}

void shutteredWindow(const Site& site)
{
    window(site, {1.1f, 1.4f}, Window, Dressed);
    for (const float side : {-1.f, 1.f})
        site.draw(Planks, Shutter).box({side * 0.86f, 0, -0.02f}, {0.55f, 1.4f, 0.1f});
}

/// Two storeys, the upper one carried over an arcade.
void barracks(const Site& site)
{
    constexpr Vec3 Size{24, 7.4f, 10};
    constexpr float Arcade = 3.9f;
    constexpr Paint Limewash{Plaster, rgb(0xf2e2bc)};
    const Site front = wallOf(site, Size, 0);
    front.solid(Limewash.finish, Limewash.tint)
        .span({-12, Arcade, 0}, {12, Size.y, Size.z})
        .span({-12, 0, 3.4f}, {12, Arcade, Size.z});
    front.draw(Plaster, Dressed).span({-12.1f, Arcade, -0.12f}, {12.1f, Arcade + 0.25f, 0.2f});
    gableRoof(site.at({0, Size.y, 0}), {Size.x, 3, Size.z}, {RoofTiles, Terracotta}, Limewash);
    // Six bays of 4, centred from x = -10 to 10, fill the width of 24. The steps are whole
    // numbers, which a float holds exactly, so the comparison with 6 below reliably picks the two
    // doors.
    for (float x = -10; x <= 10; x += 4) {
        archway(front.at({x, 0, 0.35f}), {4, Arcade, 0.7f}, {3, 3.3f}, Sandstone, Dressed);
        shutteredWindow(front.at({x, 5.7f, 0}));
        if (std::abs(x) == 6)
            archedPanel(front.at({x, 0, 3.4f}), {1.5f, 2.6f}, {Planks, Shutter}, Dressed);
        else
            window(front.at({x, 1.8f, 3.4f}), {1.1f, 1.3f}, BarredWindow, Dressed);
    }
    for (const float x : {-7.f, 6.f}) {
        site.draw(Sandstone.finish, Sandstone.tint)
            .box({x, 10.2f, -1.5f}, {1.3f, 2.4f, 0.9f})
            .box({x, 11.45f, -1.5f}, {1.55f, 0.2f, 1.15f});
        shutteredWindow(wallOf(site, Size, x < 0 ? 1 : 3).at({0, 5.7f, 0}));
    }
}

void well(const Site& site)
{
    // The outline climbs the outside, crosses the rim and goes down the inside to 0.5, where it
    // stops. The dark disc closes the hole: its top is at 0.55 and its radius is 0.02 larger than
    // the opening.
    site.solid(Sandstone.finish, Sandstone.tint).lathe({{1.15f, 0}, {1.15f, 0.85f}, {0.85f, 0.85f}, {0.85f, 0.5f}}, 10);
    site.draw(Plaster, rgb(0x1f3a44)).rod({}, {0, 0.55f, 0}, 0.87f, 10);
    for (const float side : {-1.f, 1.f})
        site.solid(Oak.finish, Oak.tint).box({side, 1.7f, 0}, {0.15f, 1.8f, 0.15f});
    site.draw(Oak.finish, Oak.tint)
        .rod({-1.2f, 1.9f, 0}, {1.2f, 1.9f, 0}, 0.09f, 6)
        .cone({0, 1.1f, 0}, {0, 1.4f, 0}, 0.14f, 0.18f, 6);
    chain(site, {0, 1.4f, 0}, {0, 1.9f, 0});
    gableRoof(site.at({0, 2.6f, 0}), {2.1f, 0.5f, 1.1f}, {RoofTiles, Terracotta}, Oak);
}

void shotPile(const Site& site)
{
    site.draw(Oak.finish, Oak.tint).box({0, 0.05f, 0}, {0.8f, 0.1f, 0.8f});
    for (const Vec3& ball : {Vec3(-1, 0, -1), Vec3(1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1), Vec3(0, 1.4f, 0)})
        site.draw(Metal, Iron).sphere(ball * 0.15f + Axis::up * 0.24f, Vec3(0.16f), 6);
}

void tent(const Site& site)
{
    const Outline profile{{2.3f, 0}, {2.1f, 1.9f}, {0.9f, 2.8f}, {0, 3.9f}};
    // Half of the 36 degrees that one of ten sides takes, so that a flat side faces the door. The
    // flat lies at 2.3 * cos 18 = 2.19, just behind the door's 2.23; a corner would reach 2.3 and
    // poke through.
    const Site faceOn = site.at({}, 18);
    faceOn.solid(Canvas, Dressed).add(Shapes::lathe(profile, 10).shade(0));
    faceOn.draw(Canvas, Blue).add(Shapes::lathe({{2.2f, 1.55f}, {2.22f, 1.9f}, {1.75f, 2.2f}}, 10, false).shade(0));
    site.draw(Canvas, rgb(0x2a2622)).polygon({{-0.7f, 0, -2.23f}, {0, 1.55f, -2.08f}, {0.7f, 0, -2.23f}});
    site.draw(Metal, Gold).cone({0, 3.7f, 0}, {0, 4.5f, 0}, 0.08f, 0, 4);
}

void stall(const Site& site, Color stripes)
{
    table(site);
    for (int strip = 0; strip < 6; ++strip) {
        const float x = (float(strip) - 2.5f) * 0.55f;
        site.draw(Canvas, strip % 2 == 0 ? stripes : Dressed).beam({x, 2.45f, -1.5f}, {x, 3, 1.3f}, {0.55f, 0.03f});
    }
    // The post tops follow the slope of the awning: 2.48 at the low front edge and 2.96 at the
    // back, each close to the height of the cloth there.
    for (const float x : {-1.55f, 1.55f})
        site.solid(Oak.finish, Oak.tint)
            .box({x, 1.24f, -1.35f}, {0.1f, 2.48f, 0.1f})
            .box({x, 1.48f, 1.2f}, {0.1f, 2.96f, 0.1f});
}

} // namespace

void buildCourt(const Site& site)
{
    ground(site);
    // The quarter turn puts the length of 24 along z, from 2 to 26, and the depth of 10 from x =
    // -34 to -24, with one long side on the line of the west wall.
    barracks(site.at({-29, 0, 14}, -90));
    well(site.at({-11, 0, 16}, 25));
    stall(site.at({12, 0, 30.5f}), Terracotta);
    stall(site.at({19, 0, 30.5f}), Blue);
    tree(site.at({-17, 0, 26}), 8.5f, rgb(0x6f9440));
    tree(site.at({11.5f, 0, 23.5f}), 6.5f, rgb(0x6f9440));
    for (const Vec3& place : {Vec3(-8, 0, 22), Vec3(4, 0, 22), Vec3(-21, 0, 31)})
        pine(site.at(place), 4.5f, rgb(0x4a7442));

    cart(site.at({-3.5f, 0, 12.5f}, 20));
    cart(site.at({20.5f, 0, 4}, 70));
    sandbags(site.at({4.5f, 0, 14}, -15));
    sandbags(site.at({20, 0, 14}, 50));
    sandbags(site.at({-7, 0, 8.5f}, 60));
    casks(site.at({0.5f, 0, 18}));
    casks(site.at({22.5f, 0, 9.5f}));
    casks(site.at({-16, 0, 11}));
    casks(site.at({-22.8f, 0, 24}));
    rubble(site.at({8.5f, 0, 18}, 15), Sandstone.tint);
    rubble(site.at({24, 0, 19}, 100), Sandstone.tint);
    rubble(site.at({-15, 0, 18.5f}, 80), Sandstone.tint);
    sacks(site.at({16.8f, 0, 9}, 20));
    crate(site.at({-5.5f, 0, 17.5f}, 30));
    tent(site.at({12.5f, 0, 1.5f}, 120));
    tent(site.at({-19.5f, 0, 6.5f}, -70));
    table(site.at({-11, 0, 1.5f}, 15));
    cannon(site.at({8.5f, 0, 6.5f}, 65));
    shotPile(site.at({7.6f, 0, 5.2f}));
    cask(site.at({9.5f, 0, 10.6f}));
    sacks(site.at({-14.5f, 0, 6.2f}, 30));
    crateStack(site.at({22.5f, 0, -4.5f}, 200));
    tree(site.at({19, 0, 23}), 5, rgb(0x7c9c44));
    for (const Vec3& place : {Vec3(-2, 0, 5), Vec3(6, 0, 11), Vec3(-13, 0, 10), Vec3(22, 0, 13)})
        stain(site.at(place), 4.5f, rgb(0x303820, 0.25f));
    crateStack(site.at({-26, 0, -2.2f}, 180));
    crateStack(site.at({7.8f, 0, 25.2f}, 10));
    // Midway between pairs of the battery's guns, which seaBattery puts at z = 23.75, 18.25,
    // 12.75, 7.25, 1.75 and -3.75. A change to the spacing there has to be carried over here.
    for (const float z : {21.f, 10.f, -1.f})
        shotPile(site.at({28, 0, z}));
    for (const Vec3& place : {Vec3(-13, 0, 21), Vec3(-20, 0, 22), Vec3(6, 0, 21), Vec3(14, 0, 22), Vec3(9, 0, 21.5f),
                              Vec3(-10, 0, 14.8f), Vec3(16.5f, 0, 3), Vec3(-23.6f, 0, 6), Vec3(28.8f, 0, 15)})
        weeds(site.at(place), rgb(0x7fa048));
}

} // namespace kf::bake::fortress
