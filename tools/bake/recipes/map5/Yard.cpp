/*
 * Sets out the open ground of the depot: rails, rolling stock, cover, snow, lamps and traces of
 * use. `buildYard` hands one site to five helpers in turn, and each places its things by fixed x
 * and z on that site. The helpers share only the site and the x constants of the tracks, so what
 * belongs together, such as a wagon and its rails or a trail and the fire it leads to, agrees only
 * because the numbers agree.
 */
#include "Depot.h"
#include "Railway.h"
#include "Winter.h"

#include "bake/kit/props/Clutter.h"
#include "bake/kit/props/Landscape.h"
#include "bake/kit/props/Vehicles.h"

namespace kf::bake::depot {

using enum Finish;

namespace {

// The two outer roads are derived from `ShedRoad`, so moving it takes their rails, wagons and
// buffer stops along; `Siding` has an x of its own.
constexpr float Siding = 13, WestRoad = ShedRoad - RoadSpacing, EastRoad = ShedRoad + RoadSpacing;

/// Runs from `from` to `to` in an S, heading north at both ends.
Outline crossover(Vec2 from, Vec2 to)
{
    Outline curve;
    // Nine points, with z in even steps and x eased by smoothstep, whose slope is zero at both
    // ends, so the curve meets a straight track without a kink. From z -22 to 2, step 2 lies at z
    // -16 with about 16% of the sideways shift done, and step 4 at z -10 with half of it.
    for (float step = 0; step <= 8; ++step)
        curve.push_back({blend(from.x, to.x, glm::smoothstep(0.f, 8.f, step)), blend(from.y, to.y, step / 8)});
    return curve;
}

void tracks(const Site& site)
{
    track(site, {{MainLine, South}, {MainLine, North}});
    track(site, {{ShedRoad, -27}, {ShedRoad, North - 1}});
    track(site, {{WestRoad, -27}, {WestRoad, North - 14}});
    // Each crossover ends on the very point where the next straight begins, here (`EastRoad`, 2)
    // and below (`Siding`, -7). Change one and the other must follow, or the rails part.
    track(site, crossover({ShedRoad, -22}, {EastRoad, 2}));
    track(site, {{EastRoad, 2}, {EastRoad, North - 1}});
    track(site, crossover({MainLine, -29}, {Siding, -7}));
    track(site, {{Siding, -7}, {Siding, 18}});
    // Buffer stops stand one unit inside the end of their rails: 17 on a siding that ends at 18,
    // and -26 on roads that begin at -27. The sign of the yaw turns them to face opposite ways.
    bufferStop(site.at({Siding, 0, 17}, 90));
    for (const float x : {ShedRoad, WestRoad})
        bufferStop(site.at({x, 0, -26}, -90));
    semaphore(site.at({-11.2f, 0, -8.5f}), 6, false);
    semaphore(site.at({16.2f, 0, 24}), 8, true);
    semaphore(site.at({16, 0, -9}), 6.5f, false);
}

void trains(const Site& site)
{
    locomotive(site.at({ShedRoad, 0, 7}, 90));
    boxWagon(site.at({EastRoad, 0, 31.5f}, 90), Ochre, "K 12");
    boxWagon(site.at({Siding, 0, 12}, 90), Oxide, "K 31");
    logWagon(site.at({Siding, 0, 3}, 90));
    tankWagon(site.at({WestRoad, 0, -12}, 90), Cream);
    boxWagon(site.at({WestRoad, 0, -21}, 90), rgb(0x6c8cb4), "K 86");
    carriage(site.at({MainLine, 0, -0.5f}, 90));
    // Placed by its own x and angle and not by a track constant, so it stays put when a track is
    // moved.
    handcar(site.at({-3, 0, -5.5f}, 110));
}

void snowyCrate(const Site& site, float size = 0.8f)
{
    crate(site, size);
    // The cap starts at the crate's top and is 0.04 wider, so a crate of 0.8 gets snow 0.84 wide
    // at height 0.8.
    snowCap(site.at({0, size, 0}), {size + 0.04f, 0.1f, size + 0.04f});
}

void snowyDrums(const Site& site, Color color)
{
    // The three centres are about 0.66 apart, which leaves room for drums of up to 0.33 radius.
    // The snow's heights are written out here, so they need changing along with the height of
    // `drum`.
    for (const Vec3& place : {Vec3(-0.34f, 0, -0.18f), Vec3(0.33f, 0, -0.2f), Vec3(0, 0, 0.38f)}) {
        drum(site.at(place), color);
        site.draw(Drifts, Snow).at(place).lathe({{0.28f, 0.86f}, {0.18f, 0.94f}}, 7);
    }
}

/// Cover: spare sleepers, laid crosswise.
void sleeperStack(const Site& site)
{
    // Layers are 0.18 thick and placed by their centres, from 0.09 up, so four of them end at
    // 0.72, where the snow begins. Turning by 92 degrees a layer lays each across the last and 2
    // degrees further off square.
    for (float layer = 0; layer < 4; ++layer) {
        for (const float z : {-0.6f, 0.f, 0.6f})
            site.at({0, 0.09f + 0.18f * layer, 0}, layer * 92)
                .draw(Planks, OldWood)
                .box({0, 0, z}, {1.8f, 0.18f, 0.3f});
    }
    snowCap(site.at({0, 0.72f, 0}), {1.6f, 0.13f, 1.75f});
    // One box stands in for all twelve sleepers. It reaches 0.8, a little into the snow above
    // their top at 0.72.
    site.collider(Footing::Wood).box({0, 0.4f, 0}, {1.6f, 0.8f, 1.6f});
}

void cableReel(const Site& site)
{
    // The profile is pairs of radius and height from the ground up: a flange, the narrow core, a
    // flange. The dark coil below fills the gap from 0.1 to 0.66, and the snow starts at the upper
    // flange's top, 0.76.
    site.solid(Planks, FreshWood)
        .lathe({{0.8f, 0}, {0.8f, 0.1f}, {0.3f, 0.1f}, {0.3f, 0.66f}, {0.8f, 0.66f}, {0.8f, 0.76f}}, 10);
    site.solid(Metal, Coal).rod({0, 0.1f, 0}, {0, 0.66f, 0}, 0.58f, 10);
    site.draw(Drifts, Snow).lathe({{0.78f, 0.76f}, {0.6f, 0.87f}}, 10);
}

void brazier(const Site& site)
{
    drum(site, Oxide);
    site.moving(Motion::Flicker).draw(Glow, rgb(0xff8830)).rod({0, 0.8f, 0}, {0, 0.88f, 0}, 0.25f);
    site.flame({0, 0.95f, 0});
    site.lamp({0, 1.5f, 0}, rgb(0xff7818), 1.3f, 7);
}

void stores(const Site& site)
{
    sleeperStack(site.at({1, 0, 2}, 20));
    sleeperStack(site.at({7, 0, 11}, -15));
    sleeperStack(site.at({-3, 0, -22.5f}, 10));
    cableReel(site.at({7.8f, 0, 1.5f}));
    cableReel(site.at({-24, 0, 3}));
    snowyDrums(site.at({4.6f, 0, 6}), rgb(0x6c9cd0));
    snowyDrums(site.at({-11.5f, 0, -5}), Ochre);

    snowyDrums(site.at({10.5f, 0, -24}), Forest);
    // The yaw is taken from x, so neighbours differ yet each bake gives the same result: 2.4 turns
    // by 55.2 degrees and 3.3 by 75.9. Moving a crate along x therefore turns it too.
    for (const Vec3& place : {Vec3(-3.9f, 0, 8), Vec3(2.4f, 0, 11.5f), Vec3(3.3f, 0, 11.8f), Vec3(9.6f, 0, 6),
                              Vec3(9.9f, 0, -4.2f), Vec3(24, 0, -16), Vec3(-19, 0, -17)})
        snowyCrate(site.at(place, place.x * 23));
    snowyCrate(site.at({4, 0, 19}, 12), 1.5f);
    snowyCrate(site.at({5.5f, 0, 18.6f}, -10), 1.1f);
    crateStack(site.at({-13.5f, 0, 34}));
    casks(site.at({-17, 0, 29}));
    logs(site.at({-27, 0, 26}, 75), 7, 4);
    logs(site.at({-21.5f, 0, -27}, 10), 5, 3);
    logs(site.at({26, 0, 28}, 20), 6, 3);
    brazier(site.at({8.6f, 0, -5}));
    brazier(site.at({-4.6f, 0, 3.5f}));
    brazier(site.at({-22.5f, 0, -20}));
    truck(site.at({-27, 0, 12}, 80), Oxide, Snow);
}

void wear(const Site& site)
{
    // This trail ends, and the next one begins, beside the brazier that `stores` puts at (8.6,
    // -5).
    footprints(site, {{4, -25}, {5.6f, -18}, {6.6f, -11}, {8, -6}});
    footprints(site, {{7.6f, -5.4f}, {3, -6.5f}, {-0.4f, -4}});
    footprints(site, {{6.5f, -2}, {6, 4}, {8.8f, 8}, {9, 14}, {7.6f, 20}});
    footprints(site, {{-24.5f, -20}, {-18, -13}, {-17.4f, -4}});
    footprints(site, {{24.5f, -24}, {22.5f, -20}, {24, -14}});
    for (const Vec3& place :
         {Vec3(1.2f, 0, -9), Vec3(1.8f, 0, -8.4f), Vec3(10.6f, 0, -8), Vec3(-5.6f, 0, -1), Vec3(10.5f, 0, 0.2f),
          Vec3(2.4f, 0, 1.2f), Vec3(-11, 0, -7.6f), Vec3(-19, 0, -22), Vec3(12, 0, -24)})
        weeds(site.at(place).scaled(1.2f), rgb(0xb89868));
    for (const Vec3& place : {Vec3(0.4f, 0, -7.5f), Vec3(14, 0, -24)})
        pointLever(site.at(place, -20));
}

void weather(const Site& site)
{
    // Each heap packs x, z, width and depth, so `heap.y` is a place on the ground and not a
    // height. The height is 0.24 of the shorter side: the first heap, 2.4 by 7, is 0.576 high, and
    // a long narrow drift stays low.
    for (const Vec4& heap :
         {Vec4(-10, 9, 2.4f, 7), Vec4(-11.3f, -15, 2.4f, 6), Vec4(10.8f, 11, 2, 5), Vec4(15.8f, 2, 1.9f, 7),
          Vec4(-20, 16, 5, 3.5f), Vec4(8, 22.5f, 4, 2.2f), Vec4(-0.5f, -13, 2.4f, 3.5f), Vec4(13, -19, 2.2f, 4),
          Vec4(-25, -10, 4, 3), Vec4(-17.5f, 2, 2.4f, 4.5f), Vec4(27, -17, 4, 2.5f), Vec4(15, 32, 3, 4)})
        drift(site.at({heap.x, 0, heap.y}), {heap.z, std::min(heap.z, heap.w) * 0.24f, heap.w}, Snow);
    // Here y is the height of the tree; the trunk itself is always planted at ground level.
    for (const Vec3& place :
         {Vec3(-28, 9.5f, 33), Vec3(29, 9, 34), Vec3(-29, 8, -3), Vec3(13, 7, -29), Vec3(24.5f, 6, 34)})
        snowyPine(site.at({place.x, 0, place.z}), place.y);
    // The fourth number is the yaw, which decides where the lamp's arm points.
    for (const Vec4& lamp : {Vec4(-11.3f, 0, -2, -90), Vec4(10.6f, 0, 1, 90), Vec4(0.5f, 0, -15.5f, -60),
                             Vec4(22.5f, 0, 24, 90), Vec4(-24, 0, 21, -60), Vec4(22.5f, 0, -16.5f, 90)})
        yardLamp(site.at(Vec3(lamp), lamp.w));
}

} // namespace

void buildYard(const Site& site)
{
    tracks(site);
    trains(site);
    stores(site);
    weather(site);
    wear(site);
}

} // namespace kf::bake::depot
