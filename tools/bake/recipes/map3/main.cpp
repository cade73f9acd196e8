/*
 * Bakes level 3 by handing bakeDungeon to the kit's run, whose result becomes the exit code;
 * bakeDungeon fills one Level and then bakes it to the output with a plan and a viewpoint.
 */
#include "Dungeon.h"

#include "bake/kit/level/Level.h"

namespace kf::bake::dungeon {
namespace {

/// The sun stands for the cold daylight that falls through the gratings.
constexpr Atmosphere Torchlit{
    .towardSun = {0.2f, 0.94f, -0.27f},
    .sunColor = {0.5f, 0.62f, 0.78f},
    .ambientAbove = {0.55f, 0.55f, 0.64f},
    .ambientBelow = {0.33f, 0.36f, 0.5f},
    .fogColor = {0.13f, 0.16f, 0.23f},
    .fogStart = 10,
    .fogEnd = 110,
    .sky = {.zenith = {0.66f, 0.8f, 0.98f}, .horizon = {0.5f, 0.6f, 0.8f}, .clouds = 0},
};

void bakeDungeon(const Output& output)
{
    Level level(3, Torchlit);
    buildHalls(level.site());
    furnish(level.site());
    // These points are tied by hand to the layout in buildHalls: y = 0 is the foot of its pillars
    // and the channel is centred on z = 4, so moving a hall or the channel means checking them
    // again.
    const Plan plan{.spots = {{{0, 0, -6}, {0, 0, 13}, 8},
                              {{-18, 0, -20}, {-19, 0, -3}, 8},
                              {{18.5f, 0, 10}, {22, 0, -8}, 9},
                              {{-1, 0, 13}, {0, 0, -10}, 9},
                              {{12.5f, 0, -4}, {-5, 0, -6}, 9},
                              {{-18, 0, -5}, {-19, 0, 14}, 8},
                              {{26, 0, -7}, {22, 0, 14}, 9},
                              {{9, 0, -20}, {-2, 0, -3}, 9},
                              {{-12.5f, 0, 12}, {4, 0, 13}, 8}},
                    .crystal = {0, 0, -4}};
    level.bake(output, plan, Viewpoint::looking({1, 1.9f, -0.5f}, {-1.5f, 4, 22}, 60));
}

} // namespace
} // namespace kf::bake::dungeon

int main(int argc, char** argv)
{
    return kf::bake::run(argc, argv, kf::bake::dungeon::bakeDungeon);
}
