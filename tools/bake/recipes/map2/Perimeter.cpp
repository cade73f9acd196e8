/*
 * Closes the prison in and fills the land around it: walls, gatehouse, watchtowers, an outer
 * barrier and the countryside beyond. buildPerimeter works along the West, East, South and North
 * lines of the header. It walls three sides only and leaves the north to the buildings there. The
 * gap between the two southern walls has to match the gatehouse, and the direction in which a wall
 * is given decides which way it faces.
 */
#include "Prison.h"

#include "bake/kit/materials/Texture.h"
#include "bake/kit/props/Clutter.h"
#include "bake/kit/props/Landscape.h"
#include "engine/math/Random.h"

namespace kf::bake::prison {

using enum Finish;

namespace {

/// Its inner face is on the line, on the right of whoever walks from `from` to `to`.
void wall(const Site& site, Vec2 from, Vec2 to)
{
    constexpr float Height = 6, Bay = 6.3f;
    const Site start = along(site, from, to);
    // The bay is stretched to fit a whole number of them: 76 / 6.3 rounds to 12 bays of 6.33.
    // Buttresses stand only between bays, so a wall has one fewer than it has bays. A wall shorter
    // than half a bay gets 0 bays, and the loop that divides by them never runs.
    const float length = glm::distance(from, to), bays = std::round(length / Bay);
    start.solid(Concrete, PaleConcrete).span({}, {length, Height, 0.8f});
    start.draw(Plaster, rgb(0x7f9088)).span({0, 0, -0.04f}, {length, 1.3f, 0.1f});
    start.draw(Concrete, Trim).span({0, Height, -0.2f}, {length, Height + 0.25f, 1});
    for (float bay = 1; bay < bays; ++bay) {
        // The quarter turn points the buttress profile into the yard, with its foot 0.7 out from
        // the wall.
        const Site foot = start.at({length * bay / bays, 0, 0}, 90);
        foot.solid(Concrete, shaded(PaleConcrete, 0.93f))
            .extrude({{0, 0}, {0, Height}, {0.2f, Height - 0.4f}, {0.7f, 0}}, 0.7f);
        if (foot.chance() < 0.6f)
            weeds(foot.at({0.4f, 0, 0.7f}));
    }
    razorWire(start.at({0, Height + 0.25f, 0.2f}), length);
}

void watchtower(const Site& site)
{
    constexpr float Deck = 10.5f;
    constexpr Vec3 Cabin{3.8f, 2.7f, 3.8f};
    site.solid(Concrete, PaleConcrete).lathe({{2.7f, 0}, {2.1f, Deck - 1.4f}, {3.7f, Deck - 0.25f}}, 4);
    site.draw(Concrete, Trim).box({0, Deck - 0.12f, 0}, {5.7f, 0.26f, 5.7f});
    const Site top = site.at({0, Deck, 0});
    top.draw(Plaster, Trim).box({0, Cabin.y / 2, 0}, Cabin);
    for (int side = 0; side < 4; ++side) {
        for (const float x : {-1.15f, 0.f, 1.15f})
            wallOf(top, Cabin, side).draw(Window).at({x, 1.75f, -0.02f}).add(Shapes::panel({1.1f, 1.3f}));
    }
    top.draw(Metal, Rust).add(Shapes::lathe({{3.9f, 2.65f}, {3.9f, 2.85f}, {0, 4.3f}}, 4).shade(0));
    // The lamp's cone leans out over the corner at +x and -z. buildPerimeter turns the eastern
    // towers by 90 degrees, which brings that corner to -x, so on both sides the lamp points
    // inward across the yard's width.
    top.draw(Metal, Iron)
        .rod({0, 4.2f, 0}, {0, 6, 0}, 0.035f, 4)
        .cone({2.4f, 1.3f, -2.4f}, {2.85f, 1.15f, -2.85f}, 0.2f, 0.34f);
    railing(top, {{-2.7f, 0, -2.7f}, {-2.7f, 0, 2.7f}, {2.7f, 0, 2.7f}, {2.7f, 0, -2.7f}, {-2.7f, 0, -2.7f}}, Iron);
}

void gatehouse(const Site& site)
{
    constexpr Vec3 Lodge{5, 8.5f, 6};
    for (const float side : {-1.f, 1.f}) {
        const Site lodge = site.at({side * 6.5f, 0, 0});
        building(lodge, Lodge, {Bricks, Brick}, Trim);
        const Site front = wallOf(lodge, Lodge, 0);
        door(front.at({side, 0, 0}), {1.2f, 2.3f}, {Metal, SteelBlue}, Trim);
        window(front.at({-side, 1.9f, 0}), {1.1f, 1.2f}, BarredWindow, Trim);
        window(front.at({0, 6, 0}), {2.2f, 1.4f}, Window, Trim);
    }
    site.solid(Concrete, PaleConcrete).span({-4, 5.2f, -2.5f}, {4, 7.4f, 2.5f});
    lettering(site.at({0, 6.3f, -2.5f}), "GATE 1", 0.9f, rgb(0x3a4248));
    site.solid(Corrugated, SteelBlue).span({-4, 0, -0.8f}, {4, 5.2f, -0.5f});
    for (const float side : {-1.f, 1.f}) {
        site.draw(Metal, shaded(SteelBlue, 0.65f))
            .beam({side * 0.2f, 0.9f, -0.85f}, {side * 3.9f, 5, -0.85f}, {0.1f, 0.22f})
            .box({side * 0.14f, 2.6f, -0.85f}, {0.22f, 5.2f, 0.14f});
        site.draw(Metal, Hazard).box({side * 2.1f, 0.55f, -0.85f}, {3.7f, 0.6f, 0.08f});
    }
}

void pylon(const Site& site)
{
    const Brush steel = site.draw(Metal, rgb(0x70767a));
    for (int side = 0; side < 4; ++side) {
        const Brush leg = steel.at({}, {0, float(side) * 90, 0});
        leg.add(Shapes::tube({{3, 0, 3}, {0.8f, 20, 0.8f}, {0, 31, 0}}, {0.2f}, 3, false));
        // The lacing touches the legs at each bend: at height 7 a leg is 3 - 2.2 * 7 / 20 = 2.23
        // out, and the lacing is at 2.2.
        leg.add(Shapes::tube({{3, 0, 3}, {-2.2f, 7, 2.2f}, {1.5f, 13.5f, 1.5f}, {-0.8f, 20, 0.8f}}, {0.12f}, 3, false));
    }
    for (const float y : {21.f, 25.5f})
        steel.extrude({{-6, y}, {0, y + 0.9f}, {6, y}}, 0.3f);
}

void countryside(const Site& site)
{
    surroundings(site, {West, South}, {East, North}, 420, Dirt, rgb(0x9c9462));
    hills(site, {.distance = 170, .depth = 90, .height = 44, .foot = rgb(0x80844e), .crest = rgb(0xa89468), .seed = 4});
    hills(site, {.distance = 300,
                 .depth = 110,
                 .height = 115,
                 .foot = rgb(0x46566c),
                 .crest = rgb(0x5c6484),
                 .from = -100,
                 .to = 130,
                 .seed = 9});
    const Site far = site.distant();
    // The fixed seed gives the same trees on every bake. An extra draw anywhere in the loop
    // changes all trees after it.
    RandomStream random(2);
    for (int i = 0; i < 30; ++i) {
        // Each tree has its own sector of 12 degrees and moves at most 9 within it, so neighbours
        // stay at least 3 degrees apart. The nearest distance, 64, is beyond the farthest corner
        // of the prison, about 58 from the middle.
        const Site place = far.at({}, float(i) * 12 + random.real(0, 9)).at({0, 0, random.real(64, 95)});
        if (i % 3 == 0)
            tree(place, random.real(13, 17));
        else
            pine(place, random.real(14, 21));
    }
    for (const float z : {-70.f, 0.f, 70.f})
        pylon(far.at({-95, 0, z}));
}

} // namespace

void buildPerimeter(const Site& site)
{
    // Every wall is given so that the yard is on the right: north along the west side, south along
    // the east, west along the south. Swapping two ends would put the wall's thickness inside the
    // yard.
    wall(site, {West, South}, {West, North});
    wall(site, {East, North}, {East, South});
    wall(site, {East, South}, {9, South});
    wall(site, {-9, South}, {West, South});
    // The lodges cover x from 4 to 9 on each side and the gate the 8 between them, which fills the
    // gap left by the walls at -9 and 9.
    gatehouse(site.at({0, 0, South}, 180));
    for (const Vec3& corner :
         {Vec3(West, 0, South), Vec3(West, 0, 22), Vec3(East, 0, 22), Vec3(East, 0, South), Vec3(East, 0, -10)})
        watchtower(site.at(corner, corner.x < 0 ? 0 : 90));
    // The sides run 0.2 behind the inner face, inside the thickness of the walls. The north side
    // is at 30, behind the building fronts at 28 and 26. The first point is repeated to close the
    // loop.
    barrier(site, {{West - 0.2f, South - 0.2f},
                   {West - 0.2f, 30},
                   {East + 0.2f, 30},
                   {East + 0.2f, South - 0.2f},
                   {West - 0.2f, South - 0.2f}});
    countryside(site);
}

} // namespace kf::bake::prison
