/*
 * Puts the whole map together and writes it out. main hands bakeBase to the kit's run(), and
 * bakeBase creates the Level, lets the three builders add to it and bakes the result.
 */
#include "Base.h"

#include "bake/kit/level/Level.h"

namespace kf::bake::base {
namespace {

// The vector points from the ground to the sun, about 54 degrees up on the +x, -z side. The fog
// range reaches past the hills at 330, so the skyline falls within the haze.
constexpr Atmosphere HardNoon{
    .towardSun = {0.42f, 0.82f, -0.42f},
    .sunColor = {0.7f, 0.62f, 0.47f},
    .ambientAbove = {0.47f, 0.52f, 0.64f},
    .ambientBelow = {0.5f, 0.44f, 0.38f},
    .fogColor = {0.85f, 0.84f, 0.8f},
    .fogStart = 40,
    .fogEnd = 680,
    .sky = {.zenith = {0.13f, 0.38f, 0.78f}, .horizon = {0.8f, 0.87f, 0.9f}, .clouds = 0.12f},
};

void bakeBase(const Output& output)
{
    Level level(4, HardNoon);
    buildDesert(level.site());
    buildBuildings(level.site());
    buildGrounds(level.site());
    // Eight spots start from named positions. The ninth, the second points and the crystal are
    // bare coordinates, so check them by hand after moving props.
    const Plan plan{.spots = {{YardTower, {0, 0, 7}, 9},
                              {HeadquartersRoof, {20, 0, -2}, 9},
                              {{1, 0, -29}, {3, 0, -10}, 9},
                              {StackTop, {21, 0, 10}, 9},
                              {RadarDeck, {-20, 0, -3}, 9},
                              {WestBunkerRoof, {-9, 0, 5}, 9},
                              {CampTower, {-20, 0, -19}, 8},
                              {EastTower, {13, 0, -7}, 9},
                              {GateBunkerRoof, {-12, 0, -26}, 9}},
                    .crystal = {0, 0, -2}};
    // Has to come after the builders, since it bakes what they have added to the level.
    level.bake(output, plan, Viewpoint::looking({29, 3, -8}, {12, 6, 24}, 52));
}

} // namespace
} // namespace kf::bake::base

int main(int argc, char** argv)
{
    return kf::bake::run(argc, argv, kf::bake::base::bakeBase);
}
