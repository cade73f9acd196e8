/*
 * Bakes the prison level: main hands bakePrison to the kit's run, which supplies the output. The
 * perimeter, buildings and yards all go into the site of one Level, and the bake comes last
 * because it works on what they have put there.
 */
#include "Prison.h"

#include "bake/kit/level/Level.h"

namespace kf::bake::prison {
namespace {

// The sun stands in the south-west, about 29 degrees up. Both rows of hills, 170 and 300 away, lie
// between fogStart and fogEnd.
constexpr Atmosphere LateAfternoon{
    .towardSun = {-0.68f, 0.48f, -0.55f},
    .sunColor = {0.79f, 0.6f, 0.35f},
    .ambientAbove = {0.62f, 0.66f, 0.77f},
    .ambientBelow = {0.53f, 0.48f, 0.47f},
    .fogColor = {0.82f, 0.77f, 0.72f},
    .fogStart = 30,
    .fogEnd = 700,
    .sky = {.zenith = {0.24f, 0.45f, 0.74f}, .horizon = {0.96f, 0.84f, 0.68f}, .clouds = 0.35f},
};

void bakePrison(const Output& output)
{
    Level level(2, LateAfternoon);
    buildPerimeter(level.site());
    buildBuildings(level.site());
    buildYards(level.site());
    // The three raised spots reuse the header constants that place the floors, so they follow when
    // a floor is moved. The others are plain ground positions and must be kept clear by hand.
    const Plan plan{.spots = {{GuardPost, {0, 0, 7}, 8},
                              {{-3, 0, -27}, {4, 0, -7}, 9},
                              {CanteenRoof, {-25, 0, 4}, 10},
                              {WorkshopGantry, {19, 0, -18}, 9},
                              {{-30, 0, -9}, {-22, 0, 12}, 10},
                              {{6, 0, -20}, {27, 0, -20}, 9},
                              {{-15, 0, 4}, {3, 0, 6}, 8},
                              {{-17, 0, -25}, {2, 0, -19}, 9},
                              {{14, 0, -14}, {20, 0, 11}, 10}},
                    .crystal = {0, 0, -3}};
    level.bake(output, plan, Viewpoint::looking({-5.5f, 3.2f, -7}, {-4, 6, 26}, 52));
}

} // namespace
} // namespace kf::bake::prison

int main(int argc, char** argv)
{
    return kf::bake::run(argc, argv, kf::bake::prison::bakePrison);
}
