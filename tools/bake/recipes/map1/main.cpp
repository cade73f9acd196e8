/*
 * Bakes the level: bakeFortress fills one Level with walls, court and harbour, then bakes it with
 * its light, its spots and a viewpoint. main hands that function to `run` and returns its result
 * as the exit code.
 */
#include "Fortress.h"

#include "bake/kit/level/Level.h"

namespace kf::bake::fortress {
namespace {

constexpr Atmosphere BrightMorning{
    .towardSun = {0.56f, 0.6f, -0.57f},
    .sunColor = {0.7f, 0.63f, 0.48f},
    .ambientAbove = {0.53f, 0.61f, 0.74f},
    .ambientBelow = {0.44f, 0.46f, 0.52f},
    .fogColor = {0.76f, 0.87f, 0.95f},
    .fogStart = 40,
    .fogEnd = 800,
    .sky = {.zenith = {0.17f, 0.45f, 0.85f}, .horizon = {0.78f, 0.89f, 0.96f}, .clouds = 0.45f},
};

void bakeFortress(const Output& output)
{
    Level level(1, BrightMorning);
    buildWalls(level.site());
    buildCourt(level.site());
    buildHarbour(level.site());
    // Spots on raised floors take their height from the constants the builders use, so they follow
    // when a floor moves. Quarterdeck and the ship's place in buildHarbour are set separately, so
    // moving the ship sideways means changing Quarterdeck too.
    const Plan plan{.spots = {{{-3, WallWalk, -4.9f}, {2, 0, 15}, 9},
                              {GunTower + Vec3(-1.9f, 0, -2.6f), {-11, 0, -19}, 9},
                              {{-19, 0, 0}, {-2, 0, 13}, 9},
                              {{-21, 0, -17}, {1, 0, -18}, 9},
                              {{20, 0, -35}, {15, 0, -16}, 9},
                              {{1, 0, 7}, {22, 0, 11}, 9},
                              {{13, 0, 12}, {-10, 0, 14}, 9},
                              {NorthTower + Vec3(-1.2f, 0, -2.9f), {20, 0, 7}, 9},
                              {Quarterdeck, {-5, 0, -15}, 8}},
                    .crystal = {5, 0, 4}};
    level.bake(output, plan, Viewpoint::looking({34, 7, -46}, {0, 4, -8}, 46));
}

} // namespace
} // namespace kf::bake::fortress

int main(int argc, char** argv)
{
    return kf::bake::run(argc, argv, kf::bake::fortress::bakeFortress);
}
