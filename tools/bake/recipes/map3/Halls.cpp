/*
 * Builds the shell of the dungeon: three vaulted halls side by side along x, the two partitions
 * between them, the outer walls, and a water channel that crosses all three. The builders share no
 * state beyond the Site they draw into, but they rely on the same constants for where their parts
 * meet. at() yields a moved or turned frame, so each helper works about its own origin; a frame
 * named spring has its zero where the vaults begin. buildHall leaves a strip of floor open, which
 * channel then fills.
 */
#include "Dungeon.h"

#include "bake/kit/materials/Texture.h"
#include "bake/kit/props/Clutter.h"

#include <algorithm>

namespace kf::bake::dungeon {

using enum Finish;

namespace {

constexpr int Rows = 6, ChannelRow = 3;
constexpr float Roof = 11, Half = Bay / 2;

struct Hall {
    float west;
    int columns;
    float spring;
    Paint floor, vault;
    /// The (column, row) of the bays that are open to the sky.
    std::vector<std::pair<int, int>> skylights;
};

float rowCentre(int row)
{
    return (float(row) + 0.5f) * Bay - HalfLength;
}
// Runs from -Half over the crown to +Half, with both ends at height zero. skylight depends on this
// order when it closes the outline with two more corners.
Outline vaultCurve()
{
    return Shapes::arc({}, {Half, VaultRise}, 180, 0, 8);
}

/// A rib under the vault's curve, across x, stretched to span `stretch` bays.
void rib(const Site& site, float stretch, float radius)
{
    Path path;
    for (const Vec2& point : vaultCurve())
        path.push_back({point.x * stretch, point.y, 0});
    site.draw(Plaster, shaded(Dressed, 0.9f)).add(Shapes::tube(path, {radius}, 4, false).shade(30));
}

// Each quarter turn builds one web, strip by strip along the curve. A strip runs from the bay's
// edge, z = -Half, to -|x|: at the springing, where |x| is Half, it has no depth, and at the
// crown, x = 0, it reaches the middle. The webs therefore meet on the diagonals.
void groinVault(const Site& spring, Paint paint)
{
    const Outline curve = vaultCurve();
    for (float yaw = 0; yaw < 360; yaw += 90) {
        for (std::size_t i = 1; i < curve.size(); ++i) {
            const Vec2 a = curve[i - 1], b = curve[i];
            spring.at({}, yaw)
                .solid(paint.finish, paint.tint)
                .polygon({{a, -Half}, {b, -Half}, {b, -std::abs(b.x)}, {a, -std::abs(a.x)}});
        }
    }
    // A square's diagonal is sqrt(2) times its side, so these ribs need that stretch to reach the
    // corners along the webs' seams.
    for (const float yaw : {45.f, 135.f})
        rib(spring.at({}, yaw), std::sqrt(2.f), 0.2f);
    spring.draw(Stone.finish, Stone.tint).at({0, VaultRise + 0.6f, 0}, {90, 0, 0}).add(Shapes::panel(Vec2(Bay + 2)));
}

void skylight(const Site& spring, float height)
{
    constexpr float Opening = 2.1f;
    const float top = VaultRise + 0.4f;
    Outline spandrels = vaultCurve();
    spandrels.insert(spandrels.end(), {{Half, top}, {-Half, top}});
    // Each slab runs from -2.1 to Half + 1 along its side, so the four turns fit together like a
    // pinwheel round a square hole 4.2 wide, without overlapping at the corners.
    for (float yaw = 0; yaw < 360; yaw += 90) {
        const Site side = spring.at({}, yaw);
        side.solid(Stone.finish, Stone.tint)
            .span({-Opening, top, Opening}, {Half + 1, top + 0.8f, Half + 1})
            .at({0, 0, Half - 0.1f})
            .extrude(spandrels, 0.3f);
    }
    for (float offset = -1.4f; offset < Opening; offset += 0.7f)
        spring.draw(Metal, Iron)
            .box({offset, top + 0.4f, 0}, {0.12f, 0.12f, 2 * Opening})
            .box({0, top + 0.5f, offset}, {2 * Opening, 0.12f, 0.12f});
    // The tilt matches the Torchlit sun in main.cpp: atan(0.27 / 0.94) is about 16 degrees and
    // atan(0.2 / 0.94) about 12. Change them together, or the shafts no longer point at the sun.
    const Site beam = spring.at({0, top, 0}, {-16, 0, -12});
    const float length = height + top;
    for (const float yaw : {0.f, 90.f})
        beam.at({0, -length * 0.42f, 0}, yaw)
            .draw(Halo, rgb(0x8cb0e8, 0.36f))
            .add(Shapes::panel({6.5f, length * 1.3f}));
    spring.lamp({0, 0, 0}, rgb(0x90b4f0), 0.8f, 15);
}

void pillar(const Site& site, float height)
{
    site.draw(Stone.finish, Stone.tint).add(Shapes::lathe({{0.58f, 0.7f}, {0.54f, height - 0.6f}}, 8, false).shade(0));
    site.draw(Plaster, Dressed)
        .lathe({{1.08f, 0}, {1.08f, 0.5f}, {0.78f, 0.8f}}, 4)
        .lathe({{0.74f, height - 0.7f}, {1.1f, height - 0.2f}, {1.1f, height + 0.1f}}, 4);
    site.collider(Footing::Dirt).lathe({{0.58f, 0}, {0.58f, height}}, 8).box({0, 0.3f, 0}, {1.5f, 0.6f, 1.5f});
}

void buildHall(const Site& site, const Hall& hall)
{
    const float east = hall.west + Bay * float(hall.columns);
    floor(site, {hall.west - 1, -HalfLength}, {east + 1, ChannelSouth}, hall.floor);
    floor(site, {hall.west - 1, ChannelNorth}, {east + 1, HalfLength}, hall.floor);
    for (int row = 0; row <= Rows; ++row) {
        for (int column = 0; column <= hall.columns; ++column) {
            const Site corner = site.at({hall.west + Bay * float(column), 0, rowCentre(row) - Half});
            const Site spring = corner.at({0, hall.spring, 0});
            pillar(corner, hall.spring);
            if (column < hall.columns)
                rib(spring.at({Half, 0, 0}), 1, 0.34f);
            if (row < Rows && column > 0 && column < hall.columns)
                rib(spring.at({0, 0, Half}, 90), 1, 0.34f);
            if (row == Rows || column == hall.columns)
                continue;
            // The pair is (column, row), so {1, 4} is the second column of the fifth row. An entry
            // outside the grid matches no bay and has no effect.
            if (std::ranges::count(hall.skylights, std::pair(column, row)) > 0)
                skylight(spring.at({Half, 0, Half}), hall.spring);
            else
                groinVault(spring.at({Half, 0, Half}), hall.vault);
        }
    }
}

void partition(const Site& site)
{
    for (int row = 0; row < Rows; ++row) {
        const Site bay = site.at({0, 0, rowCentre(row)}, 90);
        // The channel's row has to be tested first: 3 is odd, so it would otherwise get a solid
        // wall across the water. Rows 0, 2 and 4 get a doorway, rows 1 and 5 a wall with torches.
        if (row == ChannelRow) {
            archway(bay.at({0, ChannelBed, 0}), {Bay, Roof, 2}, {ChannelNorth - ChannelSouth, 3.8f}, Stone, Dressed);
        } else if (row % 2 == 0) {
            archway(bay, {Bay, Roof, 2}, {5, 4.8f}, Stone, Dressed);
        } else {
            bay.solid(Stone.finish, Stone.tint).box({0, Roof / 2, 0}, {Bay, Roof, 2});
            for (const float yaw : {0.f, 180.f})
                torch(bay.at({}, yaw).at({0, 2.7f, -1}));
        }
    }
}

void outerWalls(const Site& site)
{
    const Brush wall = site.solid(Stone.finish, Stone.tint);
    for (const float side : {-1.f, 1.f}) {
        wall.span({-OuterWall - 1, -1, side * HalfLength}, {OuterWall + 1, Roof, side * (HalfLength + 1)});
        wall.span({side * OuterWall, -1, -HalfLength}, {side * (OuterWall + 1), Roof, HalfLength});
        const Site outfall = site.at({side * OuterWall, ChannelBed, 4}, side * 90);
        archedPanel(outfall, {3.4f, 3.2f}, {Plaster, rgb(0x0c1214)}, Dressed);
        bars(outfall.at({0, 0, -0.12f}), {3.3f, 2.6f});
    }
}

void channel(const Site& site)
{
    constexpr float WaterLevel = -0.28f;
    const auto sheet = [](float y) {
        return Path{{-OuterWall, y, ChannelSouth},
                    {-OuterWall, y, ChannelNorth},
                    {OuterWall, y, ChannelNorth},
                    {OuterWall, y, ChannelSouth}};
    };
    site.draw(Cobbles, rgb(0x6c8c84)).polygon(sheet(ChannelBed));
    site.collider(Footing::Water).polygon(sheet(ChannelBed));
    site.moving(Motion::Flow).draw(Water, rgb(0x58a8a0, 0.72f)).polygon(sheet(WaterLevel));
    site.waterZone({-OuterWall, ChannelBed - 1, ChannelSouth}, {OuterWall, WaterLevel, ChannelNorth});
    // Both banks are derived from ChannelSouth by turning about z = 4: the turned one lands on
    // ChannelSouth, the other on 8 - ChannelSouth. That equals ChannelNorth only while the channel
    // is centred on 4.
    for (const float yaw : {0.f, 180.f}) {
        const Site bank = site.at({0, 0, 4}, yaw).at({0, 0, 4 - ChannelSouth});
        bank.solid(Stone.finish, rgb(0x869484)).span({-OuterWall, ChannelBed, -0.02f}, {OuterWall, -0.02f, 0.5f});
        bank.draw(Slabs, Dressed).span({-OuterWall, -0.14f, -0.08f}, {OuterWall, 0.04f, 0.45f});
        for (const float x : {-21.5f, -8.f, 8.f, 22.f})
            stairs(bank.at({x, ChannelBed, -1.45f}), {2.2f, -ChannelBed, 1.4f}, Stone);
    }
    for (const float x : {-17.5f, 0.f, 18.f, 26.f}) {
        const Site bridge = site.at({x, 0, 4});
        const float half = x == 0 ? 2.4f : 1.5f;
        bridge.at({}, 90).solid(Oak.finish, Oak.tint).span({-2.3f, -0.14f, -half}, {2.3f, 0.06f, half});
        for (const float side : {-half, half})
            railing(bridge, {{side, 0, -2}, {side, 0, 2}}, Iron, 0.8f);
    }
    for (const float x : {-26.f, -13.f, 13.f})
        site.lamp({x, 0.8f, 4}, Witchlight, 0.7f, 7);
}

} // namespace

void buildHalls(const Site& site)
{
    buildHall(site, {-OuterWall, 2, HighSpring, {Cobbles, rgb(0xa09c94)}, {Bricks, rgb(0x907464)}, {{1, 4}}});
    buildHall(site, {-12, 3, HighSpring, {Slabs, rgb(0x969690)}, {Bricks, rgb(0x8c8074)}, {{1, 4}, {1, 1}}});
    buildHall(site, {14, 2, 3.2f, {Cobbles, rgb(0xa0a8a4)}, {Bricks, rgb(0x94a09c)}, {{0, 2}}});
    // A partition is 2 thick, so this one fills -14 to -12, right up to the middle hall's west
    // edge. The middle hall's floor runs 1 past that edge, to -13, and so continues under the
    // archways.
    partition(site.at({-13, 0, 0}));
    partition(site.at({13, 0, 0}));
    outerWalls(site);
    channel(site);
}

} // namespace kf::bake::dungeon
