/*
 * Builds the snowbound depot: the engine shed, water tower, signal box, station, gantry, coaling
 * tower and crew huts. buildBuildings places them, and each function works in the frame of its own
 * Site, with its front toward -z. The smaller helpers, such as house, chimney, signboard and
 * doorway, are shared between buildings. Walls are often addressed through wallOf, where index 0
 * is the front and 3 the +x side; a building that is turned therefore shows a different index to
 * the viewer.
 */
#include "Depot.h"
#include "Railway.h"
#include "Winter.h"

#include "bake/kit/materials/Texture.h"
#include "bake/kit/props/Clutter.h"
#include "bake/kit/props/Landscape.h"
#include "bake/kit/props/Steelwork.h"

namespace kf::bake::depot {

using enum Finish;

namespace {

/// Walls on a stone footing, under a snowy roof whose ridge runs along x.
void house(const Site& site, Vec3 size, float roofHeight, Paint walls)
{
    site.solid(walls.finish, walls.tint).box({0, size.y / 2, 0}, size);
    // The footing is 0.07 proud of the walls on each side, which keeps its faces out of theirs.
    site.draw(Masonry, Stone).box({0, 0.45f, 0}, {size.x + 0.14f, 0.9f, size.z + 0.14f});
    snowyRoof(site.at({0, size.y, 0}), {size.x, roofHeight, size.z}, walls);
}

// The shaft starts at the site, so callers place it above the eaves but still below the slope of
// the roof, which hides its foot. In crewHut it starts 0.6 above the walls, where the roof has
// already risen higher.
void chimney(const Site& site, float height)
{
    site.draw(Bricks, Brick).box({0, height / 2, 0}, {0.9f, height, 0.9f});
    snowCap(site.at({0, height, 0}), {1.15f, 0.2f, 1.15f});
    site.draw(Metal, Coal).rod({0, height, 0}, {0, height + 0.7f, 0}, 0.18f, 6);
}

void signboard(const Site& site, std::string_view text, float height)
{
    // The board's width allows one letter height per character plus a margin: "BOX 5" at 0.4 gives
    // 5.8 * 0.4 = 2.32. The text is then set on its front face at -0.1.
    site.draw(Metal, rgb(0x2c4a7c)).box({}, {height * (float(text.size()) + 0.8f), height * 1.7f, 0.2f});
    lettering(site.at({0, 0, -0.1f}), text, height, Snow);
}

// The half width of a shed door and the height at which its arch begins. With an arch radius of
// 1.6 the crown is at 5.6.
constexpr float DoorHalf = 2.2f, DoorSpring = 4;

// Runs from the right foot over the arch to the left foot; engineShed relies on that direction.
// The margin widens the opening and lifts the crown but leaves the spring line where it is: a
// margin of 0.4 gives a half width of 2.6 and a crown at 6. A negative margin shrinks it.
Outline doorway(float x, float margin = 0)
{
    Outline arch = Shapes::arc({x, DoorSpring}, Vec2(DoorHalf, 1.6f) + margin, 0, 180, 8);
    arch.insert(arch.begin(), {x + DoorHalf + margin, 0});
    arch.push_back({x - DoorHalf - margin, 0});
    return arch;
}

void shedDoor(const Site& site, bool isOpen)
{
    Outline surround = doorway(0, 0.4f);
    const Outline opening = doorway(0, -0.03f);
    // Walking the inner arch backwards after the outer one makes a single outline in the shape of
    // a frame. The inner arch is 0.03 smaller than the hole in the wall, so the stone covers the
    // edge of the brick.
    surround.insert(surround.end(), opening.rbegin(), opening.rend());
    site.draw(Masonry, Stone).extrude(surround, 0.3f);
    // An open door is just its frame; the leaf, braces and windows below belong to a closed one.
    if (isOpen)
        return;
    site.solid(Planks, Forest).at({0, 0, 0.3f}).extrude(doorway(0), 0.2f);
    for (const float side : {-1.f, 1.f}) {
        site.draw(Planks, shaded(Forest, 0.65f)).beam({side * 0.1f, 0.4f, 0.2f}, {side * 2.1f, 3, 0.2f}, {0.1f, 0.2f});
        litWindow(site.at({side * 1.05f, 3.8f, 0.2f}), {1.4f, 1});
    }
}

/// The shed's beams and back wall, seen from within. The site is the middle of that wall.
void workshop(const Site& site, float width, float height)
{
    site.draw(Plaster, Stone).box({0, 1.1f, 0}, {width, 2.2f, 0.1f});
    for (const float x : {-RoadSpacing, 0.f, RoadSpacing})
        window(site.at({x, 4.8f, 0}), {2.6f, 2.8f}, Window, Stone);
    for (const float x : {-RoadSpacing / 2, RoadSpacing / 2})
        wallFan(site.at({x, 5.4f, 0}), 0.7f);
    // The doors lie toward -z from the back wall, so the beams are at negative depths.
    for (const float z : {-2.2f, -4.8f, -8.4f, -11.f})
        site.draw(Planks, shaded(Timber, 0.6f)).box({0, height - 0.3f, z}, {width, 0.5f, 0.3f});
    // The 12.8 is the clear depth between front and back wall, 14 less 0.6 for each. It does not
    // follow Depth in engineShed by itself.
    site.draw(Planks, Timber).box({0, height - 0.05f, -6.4f}, {width, 0.06f, 12.8f});
    table(site.at({-3.3f, 0, -1.4f}));
    drums(site.at({3.2f, 0, -6}), Forest);
    bufferStop(site.at({0, 0, -2}, 90));
    site.lamp({-4, 5, -6}, rgb(0xc0d0ff), 0.7f, 16);
}

/// The site is the middle of its front wall. Two of its three doors stand open.
void engineShed(const Site& site)
{
    constexpr float Half = 11, Height = 7.4f, Depth = 14;
    Outline front{{-Half, 0}, {-Half, Height}, {Half, Height}, {Half, 0}};
    // The outline has come down at the right end of the wall and returns along the ground, so the
    // doorways are added from right to left. In another order its edges would cross.
    for (const float x : {RoadSpacing, 0.f, -RoadSpacing}) {
        const Outline arch = doorway(x);
        front.insert(front.end(), arch.begin(), arch.end());
        // The doors at 0 and +RoadSpacing are open, the one at -RoadSpacing shut.
        shedDoor(site.at({x, 0, 0}), x >= 0);
    }
    site.solid(Bricks, Brick).at({0, 0, 0.3f}).extrude(front, 0.6f);
    site.solid(Bricks, Brick).span({-Half, 0, Depth - 0.6f}, {Half, Height, Depth});
    site.draw(Masonry, Stone).box({0, Height, 0}, {2 * Half + 0.3f, 0.35f, 0.4f});
    site.draw(Masonry, rgb(0x8890a0)).span({0.5f - Half, -0.1f, 0.8f}, {Half - 0.5f, 0.02f, Depth - 0.5f});
    // Turned by 90 so that the ridge runs from front to back, with a gable over the doors. The
    // size is given in the turned frame, which is why Depth comes first.
    snowyRoof(site.at({0, Height, Depth / 2}, 90), {Depth, 5, 2 * Half}, {Bricks, Brick});
    signboard(site.at({0, 8.35f, 0}), "NORDA DEPOT", 0.7f);
    litWindow(site.at({0, 10.3f, 0}), {2.2f, 1.4f});
    for (const float side : {-1.f, 1.f}) {
        // Turns each side wall so that its own -z points outwards. The wall is 0.6 shorter at
        // either end, where the front and back walls already stand.
        const Site flank = site.at({side * Half, 0, Depth / 2}, -side * 90);
        flank.solid(Bricks, Brick).span({0.6f - Depth / 2, 0, 0}, {Depth / 2 - 0.6f, Height, 0.5f});
        for (const float x : {-4.2f, 0.f, 4.2f}) {
            litWindow(flank.at({x, 4.2f, 0}), {2.2f, 3.4f});
            flank.solid(Bricks, shaded(Brick, 0.85f))
                .box({x - side * 2.1f, Height / 2, 0.2f}, {0.7f, Height - 0.4f, 1});
        }
        wallLantern(site.at({side * RoadSpacing / 2, 5.2f, 0}), 12);
        lantern(site.at({side * RoadSpacing / 2, 6.9f, Depth / 2}), 15);
    }
    workshop(site.at({0, 0, Depth - 0.6f}), 2 * Half - 1, Height);
    // Stone facing for the wall between the doors and out to the corners. Each pair is a start and
    // an end in x, mirrored for the other side; the last one goes 0.08 past the corner.
    for (const Vec2& pier : {Vec2(DoorHalf, RoadSpacing - DoorHalf), Vec2(RoadSpacing + DoorHalf, Half + 0.08f)}) {
        for (const float side : {-1.f, 1.f})
            site.draw(Masonry, Stone).span({side * pier.x, 0, -0.08f}, {side * pier.y, 2.5f, 0.2f});
    }
    drift(site.at({-Half + 2, 0, 0}), {5, 0.9f, 3}, Snow);
    const Site stack = site.at({-Half - 2.6f, 0, 9});
    stack.solid(Bricks, Brick).lathe({{1.8f, 0}, {1.6f, 4}, {1.3f, 4.4f}, {0.85f, 21}, {1.15f, 21.3f}, {1.1f, 22}}, 8);
}

void waterTower(const Site& site)
{
    constexpr float Shaft = 7.5f, Tank = 4;
    site.solid(Bricks, Brick).add(Shapes::lathe({{2.9f, 0}, {2.6f, Shaft - 1}, {3.5f, Shaft}}, 8).shade(0));
    site.draw(Masonry, Stone).add(Shapes::lathe({{3.05f, 0}, {3, 1.1f}}, 8).shade(0));
    // Heights on the tank are measured from its floor, so a change to Shaft lifts tank, hoops,
    // snow and icicles together.
    const Site tank = site.at({0, Shaft, 0});
    tank.draw(Planks, Timber).lathe({{3.7f, 0}, {3.7f, Tank}}, 16);
    for (const float y : {0.3f, 1.8f, 3.3f})
        tank.draw(Metal, Coal).add(Shapes::lathe({{3.74f, y}, {3.74f, y + 0.14f}}, 16, false));
    tank.draw(Drifts, Snow).lathe({{4.1f, Tank}, {4.05f, Tank + 0.3f}, {0.3f, Tank + 2.3f}}, 16);
    tank.draw(Metal, Coal).cone({0, Tank + 2.2f, 0}, {0, Tank + 3.6f, 0}, 0.2f, 0.02f, 5);
    // Eight straight rows of icicles stand in for a circle, set just inside the edge of the snow
    // at 4.1.
    for (float yaw = 0; yaw < 360; yaw += 45)
        icicles(tank.at({}, yaw).at({0, Tank, -3.85f}), 2.8f);
    door(site.at({0, 0, -2.72f}), {1.1f, 2.2f}, {Planks, Forest}, Stone);
    wallLantern(site.at({0, 3.2f, -2.55f}));
    litWindow(site.at({0, 5.2f, -2.5f}), {0.8f, 1.2f});
    site.draw(Metal, Coal).tube({{2.2f, 6, 0}, {5.6f, 5.8f, 0}, {6.1f, 5.5f, 0}, {6.2f, 4.7f, 0}}, 0.2f, 6);
    // The icicle hangs from the mouth of the spout, so its start has to match the last point of
    // the tube above.
    site.draw(Plaster, Snow).cone({6.2f, 4.7f, 0}, {6.2f, 3.3f, 0}, 0.17f, 0.01f, 5);
}

void signalBox(const Site& site)
{
    constexpr Vec3 Size{6.4f, 6.2f, 4.4f};
    constexpr float Floor = 3.4f;
    house(site, Size, 1.8f, {Planks, Cream});
    // A stone skin over the lower storey, 0.04 outside the plank walls that house() has drawn to
    // full height. The sign and the front door are moved out by 0.05 to clear it.
    site.draw(Masonry, Stone).box({0, Floor / 2, 0}, {Size.x + 0.08f, Floor, Size.z + 0.08f});
    site.draw(Planks, Forest).box({0, Floor, 0}, {Size.x + 0.3f, 0.25f, Size.z + 0.3f});
    // The wall left out, number 3, has the upper door, which the stairs lead to.
    for (const int side : {0, 1, 2})
        litWindow(wallOf(site, Size, side).at({0, 4.95f, 0}), {side == 1 ? 3.4f : 5.4f, 1.5f});
    const Site front = wallOf(site, Size, 0);
    signboard(front.at({0, 2.75f, -0.05f}), "BOX 5", 0.4f);
    wallLantern(front.at({2.3f, 2.5f, 0}));
    door(front.at({-2, 0, -0.05f}), {1.1f, 2.1f}, {Planks, Forest}, Stone);
    door(wallOf(site, Size, 3).at({1.4f, Floor, 0}), {1, 2.1f}, {Planks, Forest}, Cream);
    // The flight runs from z = -5 to 0.6, where the landing begins, and has the landing's width of
    // 1.5. The railing repeats the same points, so the three have to be changed together.
    stairs(site.at({4, 0, -5}), {1.5f, Floor, 5.6f}, {Masonry, Stone});
    site.solid(Masonry, Stone).span({3.25f, 0, 0.6f}, {4.75f, Floor, 2.2f});
    railing(site, {{4.7f, 0.1f, -4.9f}, {4.7f, Floor, 0.6f}, {4.7f, Floor, 2.15f}, {3.3f, Floor, 2.15f}}, Forest);
    chimney(site.at({1.8f, Size.y, 1}), 2.6f);
}

void clock(const Site& site)
{
    // The face is built up in layers toward the viewer, rim at -0.1, dial at -0.13 and hands at
    // -0.16, so that each covers the one behind.
    site.draw(Metal, Coal).rod({}, {0, 0, -0.1f}, 0.95f, 14);
    site.draw(Glow, rgb(0xffeec0)).rod({}, {0, 0, -0.13f}, 0.82f, 14);
    site.draw(Metal, Coal)
        .beam({0, 0, -0.16f}, {0.2f, -0.46f, -0.16f}, Vec2(0.08f))
        .beam({0, 0, -0.16f}, {-0.6f, 0.35f, -0.16f}, Vec2(0.06f));
}

/// The site is the middle of its platform's edge.
void station(const Site& site)
{
    constexpr float Platform = 0.8f, Half = 13;
    constexpr Vec3 Hall{18, 4.6f, 6}, Wing{7.5f, 7.4f, 6.5f};
    site.solid(Masonry, Stone).span({-Half, 0, 0}, {Half, Platform, 12});
    // The snow hangs 0.08 over the edge and stops at 1.9, just under the front of the canopy,
    // which keeps the rest of the platform bare.
    site.draw(Drifts, Snow).span({-Half, Platform, -0.08f}, {Half, Platform + 0.05f, 1.9f});
    for (const float side : {-1.f, 1.f})
        site.solid(Drifts, Snow)
            .at({0, 0, 6})
            .extrude({{side * 9.2f, 0},
                      {side * 9.2f, Platform + 0.06f},
                      {side * Half, Platform + 0.06f},
                      {side * (Half + 4), 0}},
                     11.9f);
    // The wing crosses the hall at a right angle. Its 7.5 length then lies along z, and its gable
    // stands 0.85 in front of the hall's wall.
    const Site hall = site.at({0, Platform, 8.5f}), wing = hall.at({0, 0, -0.1f}, 90);
    house(hall, Hall, 2.4f, {Bricks, Brick});
    house(wing, Wing, 2.8f, {Planks, Cream});
    // Because of that turn, the wing's wall toward the platform is number 3, not 0.
    const Site front = wallOf(hall, Hall, 0), gable = wallOf(wing, Wing, 3);
    door(gable, {1.8f, 2.5f}, {Planks, Oxide}, Cream);
    signboard(gable.at({0, 5.7f, 0}), "NORDA", 0.75f);
    clock(gable.at({0, 7.9f, 0}));
    for (const float side : {-1.f, 1.f}) {
        for (const float x : {4.8f, 7.4f})
            litWindow(front.at({side * x, 2.1f, 0}), {1.4f, 1.7f});
        litWindow(wallOf(hall, Hall, side < 0 ? 1 : 3).at({0, 2.3f, 0}), {2.2f, 1.7f});
        chimney(hall.at({side * 6, Hall.y + 1, 0.6f}), 2.8f);
        lantern(site.at({side * 5, Platform + 3.1f, 3}), 10);
        for (const float x : {2.5f, 8.5f})
            site.solid(Metal, Forest).rod({side * x, Platform, 2.2f}, {side * x, Platform + 3.5f, 2.2f}, 0.09f, 5);
    }
    // The canopy reaches from z = 1.7 to 5.5, where the hall's front wall stands. Its posts end
    // just inside its underside.
    const Site canopy = site.at({0, Platform + 3.6f, 3.6f});
    canopy.solid(Planks, Cream).box({}, {Hall.x, 0.25f, 3.8f});
    snowCap(canopy.at({0, 0.12f, 0}), {Hall.x + 0.2f, 0.35f, 4});
    icicles(canopy.at({0, -0.1f, -1.92f}), Hall.x);
    casks(site.at({-6, Platform, 4.6f}));
    sacks(site.at({6, Platform, 4.5f}));
}

/// A travelling crane that spans `span` along x.
void gantry(const Site& site, float span)
{
    constexpr float Height = 9.2f, Girder = 1.3f;
    const Brush steel = site.draw(Metal, Ochre);
    // The lattice is built upright and laid along x by the turn of -90 degrees. It starts 1 before
    // the first leg and ends 1 beyond the last, so a span of 14.6 needs 16.6 of girder.
    lattice(steel.at({-span / 2 - 1, Height, 0}, {0, 0, -90}), span + 2, Vec2(Girder), 10, 0.11f);
    snowCap(site.at({0, Height + Girder / 2, 0}), {span + 2, 0.2f, Girder + 0.2f});
    icicles(site.at({0, Height - Girder / 2, -Girder / 2}), span);
    for (const float x : {-span / 2, span / 2}) {
        for (const float side : {-1.f, 1.f})
            site.solid(Metal, Ochre).beam({x, 0.4f, side * 2.2f}, {x, Height - 0.6f, side * 0.5f}, {0.36f, 0.36f});
        // The ties get shorter as the legs lean together: at y = 3.4 the legs are about 3.16
        // apart, at 6.2 about 2.
        steel.box({x, 3.4f, 0}, {0.2f, 0.25f, 3.2f}).box({x, 6.2f, 0}, {0.2f, 0.25f, 2.1f});
        site.solid(Metal, Coal).box({x, 0.3f, 0}, {0.6f, 0.6f, 5.4f});
        snowCap(site.at({x, 0.6f, 0}), {0.65f, 0.14f, 3.8f});
    }
    // With its height of 0.9 the trolley just touches the underside of the girder, at 9.2 - 0.65 =
    // 8.55.
    const Site trolley = site.at({-span * 0.12f, Height - 1.1f, 0});
    trolley.draw(Metal, Oxide).box({}, {1.8f, 0.9f, 1.7f}, 0.05f);
    // The slings end at -2.7, the top of the crate that hangs below. A crate of another height
    // needs new ends here and for its snow.
    for (const float x : {-0.9f, 0.9f})
        strut(trolley.draw(Metal, Coal), {0, -1.6f, 0}, {x, -2.7f, 0}, 0.03f);
    strut(trolley.draw(Metal, Coal), {}, {0, -1.6f, 0}, 0.05f);
    trolley.draw(Crate, FreshWood).box({0, -3.4f, 0}, {2, 1.4f, 1.4f});
    snowCap(trolley.at({0, -2.7f, 0}), {2, 0.16f, 1.4f});
    lantern(site.at({-span * 0.36f, Height - 1.1f, -0.6f}), 17);
}

void coalingTower(const Site& site)
{
    constexpr Vec3 Bunker{5, 4.2f, 5};
    constexpr float Legs = 6;
    lattice(site.draw(Planks, shaded(Timber, 0.7f)), Legs, {5.4f, 4.6f}, 2, 0.2f);
    // One box takes in the whole space between the legs, so the tower cannot be walked under.
    site.collider(Footing::Barrier).box({0, Legs / 2, 0}, {5.2f, Legs, 5.2f});
    site.solid(Dirt, Coal).sphere({}, {2.6f, 1.6f, 2.6f}, 8);
    site.draw(Metal, Slate).add(Shapes::lathe({{0.7f, Legs - 2}, {3.2f, Legs}}, 4).shade(0));
    const Site bunker = site.at({0, Legs, 0});
    bunker.solid(Corrugated, Oxide).box({0, Bunker.y / 2, 0}, Bunker);
    // The turn puts a gable above the lettering. The footprint is square, so x and z need no
    // swapping here; with unequal sides they would, as in engineShed.
    snowyRoof(bunker.at({0, Bunker.y, 0}, 90), {Bunker.x, 1.8f, Bunker.z}, {Corrugated, Oxide});
    lettering(wallOf(bunker, Bunker, 0).at({0, 2.6f, 0}), "COAL", 1, Cream);
    wallLantern(wallOf(bunker, Bunker, 0).at({0, 0.6f, 0}), 13);
}

void crewHut(const Site& site, Color paint)
{
    constexpr Vec3 Size{9, 3.2f, 5.5f};
    house(site, Size, 2, {Planks, paint});
    const Site front = wallOf(site, Size, 0);
    door(front, {1.2f, 2.2f}, {Planks, Timber}, Cream);
    // The end windows use wall 1 for the left side and 3 for the right.
    for (const float side : {-1.f, 1.f}) {
        litWindow(front.at({side * 2.8f, 1.85f, 0}), {1.5f, 1.2f});
        litWindow(wallOf(site, Size, side < 0 ? 1 : 3).at({0, 1.9f, 0}), {1.2f, 1.2f});
    }
    wallLantern(front.at({1.3f, 2.2f, 0}));
    chimney(site.at({-2.5f, Size.y + 0.6f, 0.8f}), 2.4f);
    drift(front.at({-4, 0, 0}), {2.8f, 0.6f, 2}, Snow);
}

} // namespace

void buildBuildings(const Site& site)
{
    // The shed reaches 14 back from its front, so this puts its rear wall at North. The number has
    // to follow Depth in engineShed.
    engineShed(site.at({ShedRoad, 0, North - 14}));
    waterTower(site.at({-20.5f, 0, 12}, -12));
    signalBox(site.at({9.5f, 0, 26}));
    // A yaw of 90 turns the platform's edge to face -x, back toward the main line, 1.9 from its
    // position.
    station(site.at({MainLine + 1.9f, 0, 4}, 90));
    gantry(site.at({8.5f, 0, 15}), 14.6f);
    coalingTower(site.at({-21, 0, -6}, -60));
    // The three huts are turned so that their doors face the yard: 180 looks to +z, -90 to +x and
    // 90 to -x.
    crewHut(site.at({4, 0, -28.5f}, 180), Oxide);
    crewHut(site.at({-28.5f, 0, -20}, -90), Forest);
    crewHut(site.at({28, 0, -24}, 90), rgb(0x6c8cb4));
}

} // namespace kf::bake::depot
