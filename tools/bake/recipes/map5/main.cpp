/*
 * Bakes level 5 by letting the valley, the buildings and the yard each add to the site of one
 * `Level`, lit by a single dusk atmosphere.
 */
#include "Depot.h"

#include "bake/kit/level/Level.h"

namespace kf::bake::depot {
namespace {

constexpr Atmosphere BlueDusk{
    .towardSun = {0.62f, 0.26f, -0.74f},
    .sunColor = {0.2f, 0.18f, 0.2f},
    .ambientAbove = {0.34f, 0.49f, 0.76f},
    .ambientBelow = {0.36f, 0.41f, 0.56f},
    .fogColor = {0.34f, 0.45f, 0.68f},
    .fogStart = 20,
    .fogEnd = 480,
    .sky = {.zenith = {0.06f, 0.15f, 0.38f}, .horizon = {0.52f, 0.56f, 0.76f}, .clouds = 0.15f},
};

void bakeDepot(const Output& output)
{
    Level level(5, BlueDusk);
    buildValley(level.site());
    buildBuildings(level.site());
    buildYard(level.site());
    const Plan plan{.spots = {{{5, 0, -14}, {2, 0, 5}, 9}}, .crystal = {4, 0, -4}};
    // Has to come after the three builders, since it writes out what the level holds by then.
    level.bake(output, plan, Viewpoint::looking({-0.5f, 2.2f, -6.5f}, {-8, 5.5f, 20}, 52));
}

} // namespace
} // namespace kf::bake::depot

int main(int argc, char** argv)
{
    return kf::bake::run(argc, argv, kf::bake::depot::bakeDepot);
}
