/*
 * Builds the prison's houses, lookouts, water tower and shed, each in the coordinates of the site
 * it is given, and buildBuildings alone fixes where they stand and how they are turned. A house
 * follows one path: building makes the body, wallOf gives a site on one of its walls, and doors,
 * windows and letters are placed there, with x along the wall and negative z pointing out of it.
 * The canteen and the two lookouts take their heights from header constants that the level plan
 * uses too, so a change there moves both.
 */
#include "Prison.h"

#include "bake/kit/materials/Texture.h"
#include "bake/kit/props/Clutter.h"

namespace kf::bake::prison {

using enum Finish;

namespace {

constexpr float Storey = 3.5f;
constexpr Color DarkLetters = rgb(0x333b42);

void cellBlock(const Site& site, std::string_view name, Color band)
{
    constexpr Vec3 Size{33, 3 * Storey + 0.8f, 12};
    constexpr float Bay = 3;
    building(site, Size, {Concrete, PaleConcrete}, Trim);
    const Site front = wallOf(site, Size, 0);
    // Bays run from x = -15 to 15 in steps of 3, which leaves 1.5 at each end of the front. The
    // middle bay stays blank because the stairwell covers x from -2.3 to 2.3.
    for (int bay = -5; bay <= 5; ++bay) {
        const float x = float(bay) * Bay;
        for (int storey = 0; storey < 3 && bay != 0; ++storey) {
            const Site cell = front.at({x, float(storey) * Storey, 0});
            // The doors are at x = -9 and 9 on the two lower storeys. The upper ones open at
            // Storey, which is also the top of the gallery floor, so the two heights must stay
            // equal.
            if (storey < 2 && std::abs(bay) == 3)
                door(cell, {1.2f, 2.3f}, {Metal, band}, Trim);
            else
                window(cell.at({0, 2.05f, 0}), {1.3f, 1.4f}, BarredWindow, Trim);
        }
        // A pier stands halfway to the next bay: bay 2 gives 6 + 1.5 = 7.5. copysign mirrors the
        // half step, so bay -2 gives -7.5, where a plain plus would give -4.5.
        if (bay % 2 == 0 && bay != 0)
            front.solid(Concrete, Trim).box({x + std::copysign(Bay / 2, x), Size.y / 2, 0}, {0.5f, Size.y, 0.5f});
    }
    front.draw(Plaster, band).box({0, 2 * Storey + 0.3f, 0}, {Size.x, 0.55f, 0.1f});
    for (const float x : {-16.f, -4.6f, 4.6f, 16.f})
        drainpipe(front.at({x, 0, 0}), Size.y - 0.5f, rgb(0x6b6f70));

    constexpr Vec3 Stairwell{4.6f, Size.y + 2, 4.4f};
    // The stairwell is centred on the plane of the front wall, so 2.2 of its depth sticks out and
    // the rest lies inside the block.
    building(front, Stairwell, {Plaster, band}, Trim);
    const Site entrance = wallOf(front, Stairwell, 0);
    door(entrance, {2, 2.6f}, {Metal, rgb(0x596066)}, Trim);
    window(entrance.at({0, 5.4f, 0}), {1.5f, 2.4f}, BarredWindow, Trim);
    lettering(entrance.at({0, 9.4f, 0}), name, 2.4f, Trim);
    lettering(entrance.at({0, 11.7f, 0}), "BLOCK", 0.65f, Trim);

    for (const float side : {-1.f, 1.f}) {
        front.solid(Metal, rgb(0x6c7478)).span({side * 2.3f, Storey - 0.16f, -1.6f}, {side * 15, Storey, 0});
        railing(front, {{side * 2.3f, Storey, -1.55f}, {side * 15, Storey, -1.55f}, {side * 15, Storey, 0}}, Hazard);
        for (const float x : {4.f, 7.5f, 11.f, 14.5f})
            front.draw(Metal, Iron).beam({side * x, Storey - 0.15f, -1.4f}, {side * x, Storey - 1.1f, 0}, {0.1f, 0.1f});
        site.draw(Metal, rgb(0x9a9e9c))
            .at({side * 9, Size.y, -3.5f})
            .lathe({{0.4f, 0}, {0.4f, 1.3f}, {0.75f, 1.3f}, {0, 1.8f}}, 7);
    }
}

void clock(const Site& site)
{
    site.draw(Plaster, DarkLetters).rod({}, {0, 0, -0.12f}, 1.4f, 16);
    site.draw(Plaster, rgb(0xfff8e4)).rod({}, {0, 0, -0.16f}, 1.22f, 16);
    const auto mark = [&](float hour, float from, float to, float width) {
        // The turn comes before the shift, so a mark swings around the centre of the dial instead
        // of spinning in place. The mark for 3 turns by -90 degrees and is centred 1.03 out,
        // midway between 0.92 and 1.14.
        site.draw(Plaster, DarkLetters)
            .at({0, 0, -0.2f}, {0, 0, hour * -30})
            .at({0, (from + to) / 2, 0})
            .add(Shapes::panel({width, to - from}));
    };
    for (float hour = 0; hour < 12; ++hour)
        mark(hour, 0.92f, 1.14f, 0.09f);
    // Both hands use the hour scale: 5.15 is a little past five, and the long hand at 2 shows ten
    // minutes. The negative start gives each a tail behind the centre.
    mark(5.15f, -0.1f, 0.62f, 0.14f);
    mark(2, -0.15f, 0.9f, 0.1f);
}

void administration(const Site& site)
{
    constexpr Vec3 Size{18, 8.6f, 14}, Tower{5.6f, 15, 5.6f};
    building(site, Size, {Bricks, Brick}, Trim);
    gableRoof(site.at({0, Size.y + 0.2f, 0}), {Size.x, 3.6f, Size.z}, {RoofTiles, RoofGreen}, {Bricks, Brick});
    const Site front = wallOf(site, Size, 0);
    front.draw(Plaster, Trim).box({0, 4.3f, 0}, {Size.x + 0.2f, 0.3f, 0.24f});
    for (const float side : {-1.f, 1.f}) {
        front.draw(Concrete, Trim).box({side * 8.75f, Size.y / 2, 0.25f}, {0.7f, Size.y, 0.7f});
        for (const float x : {4.4f, 7.f}) {
            window(front.at({side * x, 2.4f, 0}), {1.3f, 2}, BarredWindow, Trim);
            window(front.at({side * x, 6.3f, 0}), {1.3f, 2}, Window, Trim);
        }
    }

    // The tower's centre is 1.6 behind the front and its half depth is 2.8, so its face stands 1.2
    // out from the house. The porch roof reaches back by the same 1.2 to meet the house wall.
    const Site tower = front.at({0, 0, 1.6f});
    building(tower, Tower, {Bricks, shaded(Brick, 1.06f)}, Trim);
    for (int side = 0; side < 4; ++side) {
        const Site face = wallOf(tower, Tower, side);
        face.draw(Concrete, Trim)
            .box({2.55f, Tower.y / 2, 0.25f}, {0.7f, Tower.y, 0.7f})
            .box({0, 10.6f, 0}, {Tower.x, 0.3f, 0.3f});
        if (side != 2)
            clock(face.at({0, 12.8f, 0}));
    }
    tower.draw(Metal, RoofGreen)
        .at({0, Tower.y + 0.2f, 0})
        .add(Shapes::lathe({{4.6f, 0}, {2.2f, 1.5f}, {0, 5}}, 4).shade(0));
    tower.draw(Metal, Iron).rod({0, 19.5f, 0}, {0, 22, 0}, 0.05f, 4);

    const Site porch = wallOf(tower, Tower, 0);
    door(porch, {2.4f, 3}, {Planks, rgb(0x6e4a30)}, Trim);
    window(porch.at({0, 7.9f, 0}), {1.8f, 2.8f}, Window, Trim);
    porch.solid(Plaster, Trim)
        .span({-4.6f, 3.9f, -2.2f}, {4.6f, 5.1f, 1.2f})
        .span({-4.85f, 5.1f, -2.45f}, {4.85f, 5.32f, 1.2f});
    lettering(porch.at({0, 4.5f, -2.2f}), "FEDERAL PRISON", 0.58f, DarkLetters);
    for (const float x : {-4.1f, -2.1f, 2.1f, 4.1f})
        porch.solid(Plaster, Trim)
            .at({x, 0, -1.7f})
            .lathe({{0.42f, 0}, {0.42f, 0.3f}, {0.3f, 0.4f}, {0.26f, 3.6f}, {0.42f, 3.9f}}, 8);
}

void canteen(const Site& site)
{
    constexpr Vec3 Size{18, CanteenRoof.y, 11};
    building(site, Size, {Plaster, rgb(0xdcc390)}, Trim);
    const Site front = wallOf(site, Size, 2), side = wallOf(site, Size, 3);
    for (const float x : {-7.f, -4.f, 4.f, 7.f})
        window(front.at({x, 2.1f, 0}), {2, 1.4f}, BarredWindow, Trim);
    door(front, {2.2f, 2.4f}, {Metal, Teal}, Trim);
    lettering(front.at({0, 3.45f, 0}), "CANTEEN", 0.55f, Rust);
    lettering(side.at({1, 3.3f, 0}), "KITCHEN", 0.5f, Rust);
    door(side.at({1, 0, 0}), {1.2f, 2.3f}, {Metal, Teal}, Trim);
    wallFan(side.at({3.8f, 2.8f, 0}), 0.6f);
    ladder(side.at({-2.5f, 0, -0.25f}), Size.y + 0.25f, {Metal, Hazard});
    side.collider(Footing::Metal).span({-3, 0, -0.25f}, {-2, Size.y, 0});
    dumpster(side.at({-4.4f, 0, -0.8f}), rgb(0x4a7a52));
    // CanteenRoof lies at (2, 4.5) from the middle of this roof, so the machines and the pipe are
    // placed at negative z.
    const Site roof = site.at({0, Size.y, 0});
    airConditioner(roof.at({-4, 0, -1}));
    airConditioner(roof.at({5, 0, -2}));
    roof.solid(Metal, rgb(0xa4a8a6)).tube({{0, 0, -3}, {0, 1.6f, -3}, {0, 2.1f, -2.5f}, {0, 2.1f, -1.8f}}, 0.4f);
}

void workshop(const Site& site)
{
    constexpr Vec3 Size{20, 7, 11};
    building(site, Size, {Bricks, rgb(0xa9755a)}, Trim);
    // Four teeth, each 5 wide, cover the 20 of the hall. The sheet on a tooth rises 2.48 over 5.4,
    // nearly the slope of the tooth itself, 2.3 over 5, so it lies parallel to it.
    for (const float x : {-7.5f, -2.5f, 2.5f, 7.5f}) {
        const Site tooth = site.at({x, Size.y + 0.2f, 0});
        tooth.draw(Corrugated, rgb(0x9fa8a8)).extrude({{-2.5f, 0}, {2.5f, 2.3f}, {2.5f, 0}}, Size.z);
        tooth.draw(Corrugated, Rust).beam({-2.6f, 0.05f, 0}, {2.8f, 2.53f, 0}, {Size.z + 0.6f, 0.12f});
    }
    const Site front = wallOf(site, Size, 0), gable = wallOf(site, Size, 3);
    for (const float x : {-6.f, 0.f})
        door(front.at({x, 0, 0}), {4, 3.3f}, {Corrugated, x < 0 ? SteelBlue : Ochre}, Trim);
    for (const float x : {-7.5f, -4.5f, -1.5f, 1.5f})
        window(front.at({x, 5.6f, 0}), {2.2f, 1.4f}, Window, Trim);
    // The workshop is turned by 90 degrees around (35.5, 8), so x = 6 on this wall is z = 2 in the
    // prison. The gantry's deck is centred there too, at 1.8 + 0.2; moving one without the other
    // parts the door from its deck.
    door(front.at({6, WorkshopGantry.y, 0}), {1.2f, 2.2f}, {Metal, SteelBlue}, Trim);
    window(front.at({6, 2.1f, 0}), {2.2f, 1.4f}, BarredWindow, Trim);
    lettering(gable.at({0, 5.7f, 0}), "WORKSHOP", 0.9f, Trim);
    for (const float x : {-2.8f, 2.8f})
        wallFan(gable.at({x, 3.2f, 0}), 0.95f);

    const Site chimney = site.at({-6, 0, 3});
    chimney.draw(Bricks, Brick).lathe({{1.3f, 6}, {0.85f, 20}, {1.05f, 20.2f}, {1.05f, 21}}, 10);
    chimney.draw(Plaster, Trim).lathe({{1, 16.6f}, {0.96f, 18}}, 10);
}

/// A steel deck on four braced legs, with its ladder at the back. The front rail is low, to shoot over.
void lookout(const Site& deck, float height)
{
    constexpr float Half = 1.5f;
    deck.solid(Planks, OldWood).box({0, -0.08f, 0}, {2 * Half, 0.16f, 2 * Half});
    for (int side = 0; side < 4; ++side) {
        // Each side adds the one leg at its right end, so four turns give four legs. They hang
        // from the deck down to -height, which is the ground only if the site is placed at that
        // height.
        const Site edge = deck.at({}, float(side) * 90).at({0, 0, 0.1f - Half});
        edge.solid(Metal, SteelBlue).span({Half - 0.2f, -height, -0.1f}, {Half, -0.16f, 0.1f});
        edge.draw(Metal, shaded(SteelBlue, 0.8f))
            .box({0, -0.26f, 0}, {2 * Half - 0.4f, 0.2f, 0.12f})
            .beam({0.1f - Half, -0.4f, 0}, {Half - 0.1f, 0.4f - height, 0}, {0.06f, 0.1f})
            .beam({Half - 0.1f, -0.4f, 0.06f}, {0.1f - Half, 0.4f - height, 0.06f}, {0.06f, 0.1f});
    }
    // Fills the whole space between the legs, from the ground to just under the deck.
    deck.collider(Footing::Barrier).span({-Half, -height, -Half}, {Half, -0.2f, Half});
    constexpr float Rail = Half - 0.08f;
    railing(
        deck,
        {{-0.6f, 0, -Rail}, {-Rail, 0, -Rail}, {-Rail, 0, Rail}, {Rail, 0, Rail}, {Rail, 0, -Rail}, {0.6f, 0, -Rail}},
        Hazard, 0.85f);
    ladder(deck.at({0, -height, -Half}), height, {Metal, Hazard});
}

void waterTower(const Site& site)
{
    constexpr float Height = 11;
    for (int side = 0; side < 4; ++side) {
        const Site leg = site.at({}, float(side) * 90);
        leg.solid(Metal, rgb(0x7c8688)).rod({2.6f, 0, 2.6f}, {1.8f, Height + 0.6f, 1.8f}, 0.15f, 5);
        leg.solid(Concrete, PaleConcrete).box({2.6f, 0.2f, 2.6f}, {0.8f, 0.4f, 0.8f});
        // The brace points follow the leaning legs: at height 7 a leg is 2.6 - 0.8 * 7 / 11.6 =
        // 2.12 out, and the brace turns at 2.1. A new lean needs new points.
        leg.draw(Metal, rgb(0x6a7476))
            .tube({{-2.4f, 3, 2.4f}, {2.4f, 3, 2.4f}, {-2.1f, 7, 2.1f}, {2.1f, 7, 2.1f}, {-1.85f, Height, 1.85f}},
                  0.06f, 4);
    }
    site.solid(Metal, rgb(0x6a7476)).rod({}, {0, Height, 0}, 0.22f, 6);
    const Site tank = site.at({0, Height, 0});
    tank.draw(Metal, rgb(0xdcdcd2)).lathe({{0.4f, -0.6f}, {2.2f, 0}, {3, 1}, {3, 4.4f}}, 14);
    tank.draw(Metal, Rust).lathe({{3.04f, 2.2f}, {3.04f, 3.2f}}, 14).lathe({{3.25f, 4.4f}, {0, 5.9f}}, 14);
}

void motorPool(const Site& site)
{
    site.solid(Corrugated, RoofGreen).beam({0, 4.3f, 3.8f}, {0, 5.1f, -3.2f}, {15, 0.12f});
    for (const float x : {-7.f, 0.f, 7.f}) {
        site.solid(Metal, Rust).box({x, 2.15f, 3.3f}, {0.22f, 4.3f, 0.22f}).box({x, 2.5f, -2.8f}, {0.22f, 5, 0.22f});
        site.draw(Metal, Rust).beam({x, 4.16f, 3.7f}, {x, 4.93f, -3.1f}, {0.14f, 0.24f});
    }
}

} // namespace

void buildBuildings(const Site& site)
{
    // The two blocks reach from x = 42 to 9 on either side and the administration fills the 18
    // between them. Together they close the north, where the perimeter has no wall.
    cellBlock(site.at({-25.5f, 0, 34}), "A", Teal);
    cellBlock(site.at({25.5f, 0, 34}), "B", rgb(0xc7772e));
    administration(site.at({0, 0, 33}));
    canteen(site.at({-29, 0, -24}));
    workshop(site.at({35.5f, 0, 8}, 90));
    lookout(site.at(GuardPost, 14).at({0, 0, -0.2f}), GuardPost.y);
    lookout(site.at(WorkshopGantry, 180).at({0, 0, -0.2f}), WorkshopGantry.y);
    waterTower(site.at({35, 0, -17}));
    motorPool(site.at({24, 0, -31.5f}, 180));
}

} // namespace kf::bake::prison
