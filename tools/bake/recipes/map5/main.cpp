#include "Depot.h"

#include "bake/kit/level/Level.h"

namespace kf::bake::depot {
namespace {

constexpr Atmosphere BlueDusk{
    .towardSun = {0.62f, 0.26f, -0.74f},
    .sunColor = {0.3f, 0.22f, 0.22f},
    .ambientAbove = {0.35f, 0.46f, 0.72f},
    .ambientBelow = {0.36f, 0.41f, 0.56f},
    .fogColor = {0.36f, 0.43f, 0.64f},
    .fogStart = 20,
    .fogEnd = 480,
    .sky = {.zenith = {0.06f, 0.11f, 0.32f}, .horizon = {0.56f, 0.5f, 0.68f}, .clouds = 0.25f},
};

void bakeDepot(const Output& output)
{
    Level level(5, BlueDusk);
    buildValley(level.site());
    buildBuildings(level.site());
    buildYard(level.site());
    const Plan plan{.spots = {{{7, 0, -17}, {2, 0, 5}, 10}}, .crystal = {5, 0, -5}};
    level.bake(output, plan, Viewpoint::looking({1, 2.4f, -7}, {-7, 5, 20}, 52));
}

} // namespace
} // namespace kf::bake::depot

int main(int argc, char** argv)
{
    return kf::bake::run(argc, argv, kf::bake::depot::bakeDepot);
}
