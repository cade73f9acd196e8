/*
 * Lays the ground of the prison and puts everything loose on it: the sports court, vehicles,
 * cover, wear and lamps. buildYards runs one function per area, and nearly all of them place props
 * straight in the prison's coordinates, with x to the east and z to the north. The areas share no
 * state, but their numbers depend on each other: kerbs, fences, stripes and weeds follow the edges
 * of the floors laid in ground, so moving a floor means moving what lines it.
 */
#include "Prison.h"

#include "bake/kit/materials/Texture.h"
#include "bake/kit/props/Clutter.h"
#include "bake/kit/props/Landscape.h"
#include "bake/kit/props/Vehicles.h"

namespace kf::bake::prison {

using enum Finish;

namespace {

constexpr Color LineWhite = rgb(0xf2eee2), Navy = rgb(0x2c4262), Olive = rgb(0x66734c);

void ground(const Site& site)
{
    constexpr Paint Paving{Slabs, rgb(0xcfc6b4)}, Asphalt{Dirt, rgb(0x9c9a98)}, Earth{Dirt, rgb(0xc2a679)};
    // The rectangles tile the whole square from West and South to East and North with no gap and
    // no overlap. Moving an edge means moving it in every neighbour too: x = -12, for example,
    // bounds paving, earth and the middle of the yard.
    floor(site, {West, 22}, {East, North}, Paving);
    floor(site, {West, South}, {-12, -10}, Paving);
    floor(site, {-12, South}, {-4, -10}, Earth);
    floor(site, {-4, South}, {4, -10}, Asphalt);
    floor(site, {4, South}, {12, -10}, Earth);
    floor(site, {-12, -10}, {12, 22}, Paving);
    floor(site, {12, South}, {East, 22}, Asphalt);
    floor(site, {West, -10}, {-32, 22}, Earth);
    floor(site, {-32, -10}, {-18, -4}, Earth);
    floor(site, {-32, -4}, {-18, 16}, {Plaster, rgb(0x6f9488)});
    floor(site, {-32, 16}, {-18, 22}, Earth);
    floor(site, {-18, -10}, {-12, 22}, Earth);
    for (const Outline& kerb :
         {Outline{{-4, -33}, {-4, -10}, {-12, -10}, {-12, South}}, Outline{{4, -33}, {4, -10}, {12, -10}, {12, South}},
          Outline{{12, -10}, {12, 22}, {East, 22}}}) {
        // Each pair of neighbouring points makes one kerb stone. It stops 0.15 short at both ends,
        // which is half its width, so two stones do not overlap where the line turns.
        for (std::size_t i = 1; i < kerb.size(); ++i)
            along(site, kerb[i - 1], kerb[i])
                .draw(Concrete, Trim)
                .span({0.15f, 0, -0.15f}, {glm::distance(kerb[i - 1], kerb[i]) - 0.15f, 0.07f, 0.15f});
    }
    // Dashes of 2 with gaps of 2: the first starts at -33 and the last at -13, ending at -11, just
    // before the road does at -10.
    for (float z = -33; z < -12; z += 4)
        stripe(site, {{0, z}, {0, z + 2}}, 0.18f, LineWhite);
    // Five lines at 17, 20.5, 24, 27.5 and 31 mark off four places, each 3.5 wide.
    for (float x = 17; x < 32; x += 3.5f)
        stripe(site, {{x, -35}, {x, -28}}, 0.14f, LineWhite);
    stripe(site, {{30, 17}, {25, 17}, {25, 5}, {30, 5}}, 0.2f, Hazard);
    stripe(site, {{-40, 23.5f}, {-6, 23.5f}}, 0.2f, Hazard);
    stripe(site, {{6, 23.5f}, {40, 23.5f}}, 0.2f, Hazard);
}

void basket(const Site& site)
{
    // The board is at z = 0, the pole behind it at 0.9 and the hoop in front at -0.3, so the
    // basket faces -z.
    site.solid(Metal, Navy).tube({{0, 0, 0.9f}, {0, 2.8f, 0.9f}, {0, 3.4f, 0.05f}}, 0.09f, 6);
    site.draw(Metal, LineWhite).box({0, 3.45f, 0}, {1.8f, 1.1f, 0.06f});
    const Brush orange = site.draw(Metal, rgb(0xe0601e));
    orange.tube({{-0.3f, 3.1f, -0.04f}, {-0.3f, 3.55f, -0.04f}, {0.3f, 3.55f, -0.04f}, {0.3f, 3.1f, -0.04f}}, 0.03f, 4);
    // The circle is made upright, so it is pitched by 90 degrees to lie flat as a hoop.
    orange.tube(Shapes::ring(Shapes::arc({}, Vec2(0.25f), 0, 360, 8), {{0, 3.05f, -0.3f}, fromEuler({90, 0, 0})}),
                0.025f, 4);
}

void bleachers(const Site& site)
{
    for (float tier = 0; tier < 3; ++tier) {
        // Tiers are 0.42, 0.84 and 1.26 high, each 0.8 further back. Every block goes down to the
        // ground, so no tier hangs over a hollow.
        const float height = 0.42f * (tier + 1), z = tier * 0.8f;
        site.solid(Concrete, PaleConcrete).span({-4, 0, z}, {4, height, z + 0.8f});
        // The plank is given with its length along z, and the quarter turn lays it along the tier.
        site.at({0, height + 0.03f, z + 0.2f}, 90).draw(Planks, Teal).box({}, {0.46f, 0.07f, 7.8f});
    }
    // The 1.26 is the height of the top tier, so a change to the tiers has to be repeated here.
    railing(site, {{-3.9f, 1.26f, 2.3f}, {3.9f, 1.26f, 2.3f}}, Iron);
}

void weightBench(const Site& site)
{
    site.solid(Canvas, Rust).box({0, 0.45f, -0.3f}, {0.36f, 0.1f, 1.3f});
    const Brush iron = site.draw(Metal, Iron);
    iron.box({0, 0.2f, -0.8f}, {0.3f, 0.4f, 0.06f})
        .box({0, 0.36f, 0.3f}, {0.9f, 0.06f, 0.06f})
        .rod({-1, 1.1f, 0.3f}, {1, 1.1f, 0.3f}, 0.025f, 4);
    for (const float side : {-1.f, 1.f})
        iron.box({side * 0.45f, 0.55f, 0.3f}, {0.06f, 1.1f, 0.06f})
            .rod({side * 0.72f, 1.1f, 0.3f}, {side * 0.86f, 1.1f, 0.3f}, 0.24f);
}

void exerciseYard(const Site& site)
{
    // The middle of the coloured floor, which spans x from -32 to -18 and z from -4 to 16. The
    // outline stays 0.6 inside that floor on all sides.
    const Site court = site.at({-25, 0, 6});
    stripe(court, {{-6.4f, -9.4f}, {-6.4f, 9.4f}, {6.4f, 9.4f}, {6.4f, -9.4f}, {-6.4f, -9.4f}}, 0.12f, LineWhite);
    stripe(court, {{-6.4f, 0}, {6.4f, 0}}, 0.12f, LineWhite);
    stripe(court, Shapes::arc({}, Vec2(1.8f), 0, 360, 14), 0.12f, LineWhite);
    // One half is described and then turned around the centre for the other. The board is at 8.9
    // and the pole at 9.8, so the pole stands 0.4 behind the end line at 9.4.
    for (const float yaw : {0.f, 180.f}) {
        const Site half = court.at({}, yaw);
        basket(half.at({0, 0, 8.9f}));
        stripe(half, Shapes::arc({0, 9.4f}, {5.4f, 6.6f}, 180, 360, 10), 0.12f, LineWhite);
        stripe(half, {{-1.6f, 9.4f}, {-1.6f, 5}, {1.6f, 5}, {1.6f, 9.4f}}, 0.12f, Hazard);
    }
    court.draw(Plaster, rgb(0xd96a24)).sphere({2, 0.13f, -3}, Vec3(0.13f), 8);
    // The turn makes the tiers rise to the west, so the seats look east over the court.
    bleachers(site.at({-34.5f, 0, 6}, -90));
    weightBench(site.at({-15.5f, 0, 17}, 70));
    weightBench(site.at({-15, 0, 13.5f}, 100));
    // The fence leaves ways in at z from 1 to 7 on the east and x from -28 to -22 on the north;
    // the south is fenced only as far as -35. The first entry names std::pair because the bare
    // braces after it take their type from it.
    for (const auto& [from, to] : {std::pair{Vec2(-12, -10), Vec2(-12, 1)},
                                   {{-12, 7}, {-12, 22}},
                                   {{-12, 22}, {-22, 22}},
                                   {{-28, 22}, {-40, 22}},
                                   {{West, -10}, {-35, -10}}})
        fence(along(site, from, to), glm::distance(from, to));

    table(site.at({-28.5f, 0, 3}, 20));
    table(site.at({-20, 0, 12.5f}, -15));
    table(site.at({-15.5f, 0, -3}, 80));
    roadBlock(site.at({-21, 0, 4.5f}, -12));
    sandbags(site.at({-26, 0, 10}, 8));
    drums(site.at({-18.5f, 0, 7.8f}), Rust);
    crate(site.at({-23.5f, 0, -0.5f}, 25));
    crate(site.at({-22.5f, 0, -0.2f}, 5));
    sacks(site.at({-29.5f, 0, 12}, 15));
    crateStack(site.at({-20, 0, 19.6f}));
    tyres(site.at({-33.5f, 0, -3}), 3);
    tree(site.at({-37.5f, 0, 16}), 8.5f);
}

void planter(const Site& site)
{
    site.solid(Bricks, Brick).box({0, 0.3f, 0}, {2.6f, 0.6f, 2.6f});
    // A lathe with four sides makes a square, and its radius runs to the corners: 1.95 gives a
    // half width of about 1.38, slightly more than the 1.3 of the bricks. The inner radius of 1.5
    // gives 1.06, so the rim covers the edge of the soil at 1.1.
    site.draw(Concrete, Trim).add(Shapes::lathe({{1.95f, 0.6f}, {1.95f, 0.72f}, {1.5f, 0.72f}, {1.5f, 0.62f}}, 4));
    site.draw(Dirt, rgb(0x66703c)).box({0, 0.62f, 0}, {2.2f, 0.06f, 2.2f});
    tree(site.at({0, 0.6f, 0}), 5.6f);
}

void paradeGround(const Site& site)
{
    const Site centre = site.at({0, 0, 15});
    centre.solid(Concrete, Trim).lathe({{1.7f, 0}, {1.7f, 0.45f}, {0.8f, 0.45f}, {0.7f, 0.85f}}, 8);
    flag(site.at({-7.5f, 0, 22.5f}), 11, Navy, Hazard);
    // Starts at 0.85, the top of the plinth turned above, so the two heights belong together.
    centre.solid(Metal, rgb(0x5c7f72)).lathe({{0.5f, 0.85f}, {0.32f, 2.7f}, {0, 3.1f}}, 4);
    stripe(centre, Shapes::arc({}, Vec2(3.2f), 0, 360, 20), 0.18f, LineWhite);
    planter(site.at({-9.5f, 0, 13}));
    planter(site.at({10, 0, 14.5f}));
    bus(site.at({9, 0, 5}, 62), rgb(0xcfd2d0), Navy, "CORRECTIONS");
    patrolCar(site.at({-5.5f, 0, 15}, 200), rgb(0x2e343c), LineWhite);
    roadBlock(site.at({-4.5f, 0, 4}, 10));
    roadBlock(site.at({2, 0, 9.5f}, -8));
    sandbags(site.at({2.6f, 0, 2.2f}, 18));
    drums(site.at({-2.5f, 0, 9}), SteelBlue);
    crate(site.at({-6.6f, 0, 8.2f}, 20));
    crateStack(site.at({-9.8f, 0, -2.5f}, 80));
    sandbags(site.at({4, 0, 20}, 80));
    roadBlock(site.at({7, 0, -6.5f}, 25));
    crate(site.at({-3.4f, 0, -5.6f}, 12));
    sacks(site.at({9, 0, -2.6f}, 30));
    // The turn is taken from the place, so the cones differ without a random draw: x = 5 gives 200
    // degrees and x = -1.5 gives -60.
    for (const Vec3& place :
         {Vec3(5, 0, -0.5f), Vec3(5.2f, 0, 5.5f), Vec3(-1.5f, 0, 12), Vec3(3, 0, -11), Vec3(-3, 0, -21)})
        trafficCone(site.at(place, place.x * 40));
}

void approach(const Site& site)
{
    roadBlock(site.at({2, 0, -12.5f}, -6), Rust);
    sandbags(site.at({7.5f, 0, -12.6f}, 15));
    roadBlock(site.at({2.4f, 0, -30}), Rust);
    patrolCar(site.at({8, 0, -27}, 100), rgb(0x2e343c), LineWhite);
    tree(site.at({-9, 0, -28.5f}), 7.5f);
    sandbags(site.at({-4.6f, 0, -24}, -10), 3);
    // These turns come from x as well: -16 gives 38 degrees and -34 gives 2.
    for (const Vec3& place : {Vec3(-16, 0, -17), Vec3(-22, 0, -14.6f), Vec3(-27.5f, 0, -13.5f), Vec3(-34, 0, -14.5f)})
        table(site.at(place, 70 + place.x * 2));
    drums(site.at({-17.5f, 0, -11.8f}), Teal);
    sacks(site.at({-18.6f, 0, -20.2f}));
    crate(site.at({-21.5f, 0, -9}, 30));
    crateStack(site.at({-15, 0, -33.5f}, 180));
    pallets(site.at({-18, 0, -32.5f}), 5);
}

void loadingYard(const Site& site)
{
    container(site.at({34, 0, -6}, 4), Rust, "KRN 204");
    // Stands on the container before it, so its y of 2.6 has to follow that one's height. The
    // small shift and the different turn keep the two from lining up.
    container(site.at({34.6f, 2.6f, -5.8f}, -3), Teal, "NORDA");
    container(site.at({36, 0, -25}, 80), Ochre);
    container(site.at({17.5f, 0, -27}, 12), SteelBlue, "NORDA");
    container(site.at({23, 0, 19.5f}, -6), Ochre, "KRN 117");
    truck(site.at({27.5f, 0, -31}, -90), Olive, rgb(0xa39a74));
    truck(site.at({26, 0, 12}, 172), SteelBlue, rgb(0xc9c2ac));
    roadBlock(site.at({22.5f, 0, -17}, 60));
    roadBlock(site.at({17, 0, 6}, 8));
    roadBlock(site.at({14.5f, 0, 19}, 85));
    sandbags(site.at({28, 0, -22}, 70));
    sandbags(site.at({19, 0, 14.5f}, 40));
    sacks(site.at({17, 0, -19.5f}, 10));
    sacks(site.at({23, 0, 6.5f}, 35));
    sacks(site.at({9, 0, 21.6f}, 5));
    drums(site.at({23.5f, 0, -23.5f}), Hazard);
    drums(site.at({28.5f, 0, -15}), Rust);
    drums(site.at({15.5f, 0, 11.5f}), Olive);
    drums(site.at({32.5f, 0, -33.5f}), SteelBlue);
    crate(site.at({18.5f, 0, -12}, 35));
    crate(site.at({21, 0, 3}, 15));
    crateStack(site.at({32, 0, -10}, 30));
    crateStack(site.at({29, 0, 25.5f}));
    pallets(site.at({25.5f, 0, -10.5f}), 4);
    tyres(site.at({22, 0, -33.5f}), 4);
    tyres(site.at({23.1f, 0, -33}), 2);
    dumpster(site.at({16, 0, 27}), rgb(0x4a7a52));
    dumpster(site.at({-12.5f, 0, 27}), SteelBlue);
}

void wearAndLamps(const Site& site)
{
    // The size starts at 2.5 and grows by up to 2 with the chance of the place.
    for (const Vec3& place : {Vec3(0, 0, -18), Vec3(4, 0, 6), Vec3(20, 0, -22), Vec3(22, 0, 9), Vec3(25, 0, -14),
                              Vec3(-17, 0, -14), Vec3(-4, 0, 12), Vec3(17, 0, -3), Vec3(-24, 0, 13)})
        stain(site.at(place), 2.5f + 2 * site.at(place).chance(), rgb(0x15120e, 0.3f));
    // The weeds keep to edges: those at x = -12.4 and -11.6 grow on either side of the fence at
    // -12, and those near 4.6 beside the kerbs of the road.
    for (const Vec3& place :
         {Vec3(-12.4f, 0, -6), Vec3(-11.6f, 0, -1), Vec3(-12.4f, 0, 10), Vec3(-11.6f, 0, 18), Vec3(-17, 0, 21.5f),
          Vec3(-33, 0, 0), Vec3(-33, 0, 13), Vec3(-4.6f, 0, -18), Vec3(4.7f, 0, -21), Vec3(5, 0, -15),
          Vec3(11.3f, 0, -18), Vec3(-11, 0, -22), Vec3(-27, 0, -6), Vec3(-7, 0, -21), Vec3(9.5f, 0, -22)})
        weeds(site.at(place));
    // The fourth number is the turn in degrees. Vec3(lamp) drops it and keeps the position.
    for (const Vec4& lamp : {Vec4(-11, 0, -8, -90), Vec4(11.2f, 0, -9, 90), Vec4(-11, 0, 21, -90),
                             Vec4(12.8f, 0, 23, 0), Vec4(5, 0, -24, 90), Vec4(-33, 0, 20.5f, -45)})
        lampPost(site.at(Vec3(lamp), lamp.w));
}

} // namespace

void buildYards(const Site& site)
{
    ground(site);
    exerciseYard(site);
    paradeGround(site);
    approach(site);
    loadingYard(site);
    wearAndLamps(site);
}

} // namespace kf::bake::prison
