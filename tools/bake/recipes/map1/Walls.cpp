/*
 * Builds the defences around the court and the outer barrier of the level. Straight pieces are
 * modelled along x and laid between two points by `along`, so the order of the points decides
 * which side is outside. Towers are modelled downward from their top floor and need its height as
 * well, to find the sea bed. cannon is also called from Court.cpp.
 */
#include "Fortress.h"

#include "bake/kit/materials/Texture.h"
#include "bake/kit/props/Clutter.h"

#include <algorithm>

namespace kf::bake::fortress {

using enum Finish;

namespace {

constexpr Paint Loophole{Plaster, rgb(0x1f2228)};
// The factor 0.966 used below is cos 15, the distance to the middle of a flat side of a
// twelve-sided tower for a corner radius of 1. It has to change along with this count.
constexpr int TowerSides = 12;

Brush stone(const Site& site)
{
    return site.solid(Sandstone.finish, Sandstone.tint);
}

/// Hangs from the middle of its top floor down to the sea bed.
void towerShaft(const Site& top, float radius, float height)
{
    // `height` must be the height of `top` above 0, as it turns level heights into local ones. At
    // 4.42 the foot is at -4.5 - 4.42 = -8.92. It must also exceed 2.5, or the second point would
    // rise above the third and fold the outline.
    stone(top).lathe({{radius + 0.9f, SeaBed - height},
                      {radius - 0.3f, 1.4f - height},
                      {radius - 0.4f, -1.1f},
                      {radius + 0.1f, -0.6f},
                      {radius + 0.1f, 0}},
                     TowerSides);
    top.draw(Plaster, Dressed)
        .add(Shapes::lathe({{radius - 0.4f, -1.3f}, {radius - 0.2f, -1.15f}, {radius - 0.3f, -0.95f}}, TowerSides,
                           false));
    for (float yaw = 0; yaw < 360; yaw += 60)
        archedPanel(top.at({}, yaw).at({0, -2.7f, (0.35f - radius) * 0.966f}), {0.35f, 1}, Loophole, Dressed);
}

/// `open` lists the sides, counted from +x toward +z, that have only a kerb: ways in, and places to look down from.
void gunTower(const Site& top, float radius, float height, std::initializer_list<int> open)
{
    towerShaft(top, radius, height);
    const Outline rim = Shapes::ellipse(Vec2(radius - 0.2f), TowerSides);
    for (int side = 0; side < TowerSides; ++side) {
        // Adding TowerSides keeps the index from going negative: side 0 runs from corner 11 to
        // corner 0.
        const Vec2 from = rim[(side + TowerSides - 1) % TowerSides], to = rim[side];
        if (std::ranges::count(open, side) == 0)
            battlements(along(top, from, to), glm::distance(from, to), Sandstone);
    }
}

void roofedTower(const Site& top, float radius, float height)
{
    towerShaft(top, radius, height);
    top.draw(Plaster, Dressed).lathe({{radius, 0}, {radius, 1.6f}}, TowerSides);
    for (float yaw = 0; yaw < 360; yaw += 30)
        top.at({}, yaw)
            .draw(Loophole.finish, Loophole.tint)
            .at({0, 0.85f, -radius * 0.966f - 0.02f})
            .add(Shapes::panel({radius * 0.2f, 0.7f}));
    top.draw(RoofTiles, Terracotta)
        .lathe({{radius + 0.5f, 1.55f}, {radius * 0.55f, 1.6f + radius * 0.7f}, {0, 1.6f + radius * 2}}, TowerSides);
}

/// Its inner face is on the line, on the right of whoever walks from `from` to `to`.
void curtain(const Site& site, Vec2 from, Vec2 to)
{
    constexpr float Height = 7;
    const Site start = along(site, from, to);
    const float length = glm::distance(from, to);
    stone(start).span({0, SeaBed, 0}, {length, Height, 2.5f});
    start.draw(Plaster, Dressed).span({0, Height - 0.3f, -0.2f}, {length, Height + 0.02f, 2.7f});
    battlements(start.at({0, Height, 0.15f}), length, Sandstone);
    // Buttresses on the court side; the turn points the profile's x away from the wall. A length
    // of 42 gives five of them, at 5, 12, 19, 26 and 33.
    for (float x = 5; x < length - 2; x += 7)
        stone(start.at({x, 0, 0}, 90)).extrude({{0, 0}, {0, 5.6f}, {0.5f, 4.8f}, {1, 0}}, 1.1f);
}

/// Between the court and the quay, with two gates and a walk on top.
void harbourWall(const Site& site)
{
    constexpr float Outer = -8, Inner = -4, End = 8;
    // The gaps from -22 to -14 and from -4 to 4 are filled by the two archways below, each 8 wide.
    for (const Vec2& stretch : {Vec2(West, -22), Vec2(-14, -4), Vec2(4, End)})
        stone(site).span({stretch.x, 0, Outer}, {stretch.y, WallWalk, Inner});
    for (const float x : {-18.f, 0.f})
        archway(site.at({x, 0, -6}), {8, WallWalk, 4}, {4.4f, 3.7f}, Sandstone, Dressed);
    site.draw(Slabs, Dressed)
        .span({West, WallWalk - 0.2f, Outer - 0.25f}, {End - 0.5f, WallWalk + 0.01f, Inner + 0.15f});
    battlements(site.at({West, WallWalk, Outer + 0.1f}), 41, Sandstone);
    for (const float x : {-27.f, -11.5f, -6.5f})
        banner(site.at({x, WallWalk - 0.4f, Outer}), {1.3f, 2.8f}, Blue, Gold);
    for (const float x : {-24.f, -12.f})
        cannon(site.at({x, WallWalk, -6.3f}, 180));
    // Climbs from x = -14.5 to -6.5, where the block below makes a landing at the height of the
    // walk. It begins just past the passage of the west gate, which ends at -15.8.
    stairs(site.at({-14.5f, 0, Inner + 1.1f}, 90), {2.2f, WallWalk, 8}, Sandstone);
    stone(site).span({-6.5f, 0, Inner}, {-4.5f, WallWalk, Inner + 2.2f});
    ladder(site.at({5, 0, Inner + 0.15f}, 180), WallWalk, Oak);
}

void keep(const Site& site)
{
    constexpr Vec3 Size{17, 14, 12};
    stone(site).box({0, Size.y / 2, 0}, Size);
    // The plinth juts out 0.05 in front but 0.3 at the sides, because the door panel stands only
    // 0.06 before the wall and would otherwise disappear behind it.
    site.draw(Sandstone.finish, Sandstone.tint).box({0, 0.6f, 0}, {Size.x + 0.6f, 1.2f, Size.z + 0.1f});
    site.draw(Plaster, Dressed)
        .box({0, Size.y, 0}, {Size.x + 0.7f, 0.5f, Size.z + 0.7f})
        .box({0, 6, 0}, {Size.x + 0.3f, 0.3f, Size.z + 0.3f});
    // Side 2, the one without battlements or loopholes, is left out.
    for (const int side : {0, 1, 3}) {
        const Site wall = wallOf(site, Size, side);
        const float length = side == 0 ? Size.x : Size.z;
        battlements(wall.at({-length / 2, Size.y + 0.25f, 0}), length, Sandstone);
        for (const float y : {7.2f, 10.8f}) {
            for (const float x : {-2.4f, 0.f, 2.4f})
                archedPanel(wall.at({x, y, 0}), {1, 1.9f}, Loophole, Dressed);
        }
    }
    const Site front = wallOf(site, Size, 0);
    archedPanel(front.at({0, 0, -0.06f}), {3.4f, 4.6f}, Oak, Dressed);
    for (const float y : {0.9f, 2.6f})
        front.draw(Metal, Iron).box({0, y, -0.12f}, {3.4f, 0.16f, 0.06f});
    for (const float side : {-1.f, 1.f}) {
        banner(front.at({side * 4.8f, 12.6f, -0.1f}), {1.7f, 5.6f}, Blue, Gold);
        archedPanel(front.at({side * 4.4f, 2.4f, 0}), {1, 1.9f}, Loophole, Dressed);
        roofedTower(front.at({side * 8.5f, 16, 0.4f}), 2.4f, 16);
    }
    flag(site.at({0, Size.y, -3}), 8, Blue, Gold);
}

void seaBattery(const Site& site)
{
    const Site edge = along(site, {East - 0.3f, 28}, {East - 0.3f, -8});
    stone(edge).span({0, 0, -0.35f}, {36, 0.5f, 0.3f});
    // Blocks 3 wide every 5.5 leave gaps of 2.5, and half a step, 2.75, puts a gun in the middle
    // of a gap. The seventh block, at 34.5, ends the wall at 36 and gets no gun.
    for (float x = 1.5f; x < 36; x += 5.5f) {
        stone(edge).box({x, 0.75f, -0.1f}, {3, 1.5f, 0.95f}, 0.1f);
        if (x < 33)
            cannon(edge.at({x + 2.75f, 0, -1.7f}));
    }
}

} // namespace

void cannon(const Site& site)
{
    // The barrel is modelled upright and tipped by 84 degrees rather than 90, so its muzzle points
    // along +z and 6 degrees up.
    site.draw(Metal, rgb(0x40464c))
        .at({0, 0.64f, -0.75f}, {84, 0, 0})
        .lathe({{0.05f, -0.2f}, {0.22f, 0}, {0.13f, 1.85f}, {0.18f, 1.92f}, {0.18f, 2.05f}, {0.1f, 2.05f}}, 8);
    site.at({}, -90)
        .draw(Planks, rgb(0xa04c34))
        .extrude({{-0.85f, 0.14f}, {-0.85f, 0.36f}, {0, 0.62f}, {0.55f, 0.62f}, {0.55f, 0.14f}}, 0.66f);
    for (const float z : {-0.55f, 0.32f})
        site.draw(Planks, shaded(OldWood, 0.7f)).rod({-0.46f, 0.2f, z}, {0.46f, 0.2f, z}, 0.21f, 8);
    // One box stands in for the whole gun. It ends at z = 0.8, so the muzzle, at about 1.29,
    // sticks out of it.
    site.collider(Footing::Wood).span({-0.45f, 0, -0.85f}, {0.45f, 0.84f, 0.8f});
}

void buildWalls(const Site& site)
{
    curtain(site, {West, -8}, {West, North});
    curtain(site, {West, North}, {25, North});
    harbourWall(site);
    keep(site.at({-2, 0, 33}));
    seaBattery(site);
    // The open sides lie around -x, where the walk of the harbour wall arrives. GunTower is 0.02
    // above WallWalk and the walk's slab 0.01, so the overlapping floors do not share a plane.
    gunTower(site.at(GunTower), 4.6f, GunTower.y, {5, 6, 7, 8});
    cannon(site.at(GunTower + Vec3(1.6f, 0, -1), 120));
    flag(site.at(GunTower + Vec3(1, 0, 2.2f)), 6, Blue, Gold);
    gunTower(site.at(NorthTower), 4.6f, NorthTower.y, {7, 8, 9});
    cannon(site.at(NorthTower + Vec3(1.5f, 0, 0.5f), 90));
    roofedTower(site.at({West, 10, -7}), 4, 10);
    roofedTower(site.at({West, 11, North}), 4, 11);
    // The first point is repeated at the end to close the loop.
    barrier(site, {{West - 0.1f, -42},
                   {West - 0.1f, North + 0.1f},
                   {East + 0.2f, North + 0.1f},
                   {East + 0.2f, -42},
                   {West - 0.1f, -42}});
}

} // namespace kf::bake::fortress
