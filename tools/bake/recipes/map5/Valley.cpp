/*
 * Lays out the ground of the depot, closes its edge and surrounds it with winter scenery.
 * buildValley works outward from the snow floor: fences and a barrier along the boundary, a gate
 * and a tunnel at each end of the main line, then hills, peaks, forest and telegraph poles. The
 * boundary and the main line's x come from the shared constants, so the fence gaps, the gates and
 * the clearing in the forest stay in line. Most irregularity comes from chance on a site, but the
 * forest draws from a seeded stream, where the order of draws matters.
 */
#include "Depot.h"
#include "Railway.h"
#include "Winter.h"

#include "bake/kit/materials/Texture.h"
#include "bake/kit/props/Landscape.h"
#include "bake/kit/props/Steelwork.h"
#include "engine/math/Random.h"

namespace kf::bake::depot {

using enum Finish;

namespace {

/// A board fence with snow banked against it. It faces whoever has `from` on the left and `to` on the right.
void snowFence(const Site& site, Vec2 from, Vec2 to)
{
    const Site start = along(site, from, to);
    // Rounding to whole bays and then stretching them fills the run exactly: 11 m becomes four
    // bays of 2.75. A run under 1.5 m rounds to no bays and puts up nothing.
    const float length = glm::distance(from, to), bays = std::round(length / 3), width = length / bays;
    for (float bay = 0; bay < bays; ++bay) {
        const Site panel = start.at({(bay + 0.5f) * width, 0, 0.1f});
        const float height = 2.5f + 0.3f * panel.chance();
        panel.solid(Planks, shaded(Timber, 0.7f + 0.25f * panel.chance(1)))
            .box({0, height / 2, 0}, {width, height, 0.1f});
        panel.draw(Planks, shaded(Timber, 0.55f)).box({width / 2, 1.5f, -0.05f}, {0.2f, 3, 0.24f});
        panel.draw(Drifts, Snow).box({0, height + 0.04f, 0}, {width, 0.1f, 0.2f});
        // Drifts lie against every third bay, beginning with the second.
        if (int(bay) % 3 == 1)
            drift(panel, {5 + 2 * panel.chance(2), 0.7f + 0.4f * panel.chance(3), 3.4f}, Snow);
    }
}

/// Closes the main line, which runs on beyond it.
void lineGate(const Site& site)
{
    constexpr float Half = 3;
    const Brush bars = site.draw(Planks, Cream);
    for (const float y : {0.4f, 1.1f, 1.8f, 2.5f})
        bars.box({0, y, 0}, {2 * Half, 0.16f, 0.08f});
    // The braces run from both upper corners to the foot of the middle, in front of the bars.
    for (const float side : {-1.f, 1.f})
        bars.beam({side * Half, 2.5f, -0.06f}, {0, 0.4f, -0.06f}, {0.06f, 0.16f})
            .box({side * Half, 1.6f, 0}, {0.35f, 3.2f, 0.35f});
    site.draw(Metal, Scarlet).rod({0, 1.5f, 0}, {0, 1.5f, -0.14f}, 0.55f, 12);
    // Goes on for 46 m along the gate's +z, which has to point out of the depot. buildValley sets
    // the tunnel at the same distance.
    track(site.distant(), {{0, 0}, {0, 46}});
}

void tunnel(const Site& site)
{
    site.draw(Masonry, Stone).extrude({{-9, 0}, {-6, 9}, {6, 9}, {9, 0}}, 2);
    Outline mouth = Shapes::arc({0, 4}, {3, 2.8f}, 0, 180, 8);
    // The arc ends on the left at the height of 4, so the left foot has to come before the right
    // one or the outline would cross itself.
    mouth.insert(mouth.end(), {{-3, 0}, {3, 0}});
    // No hole is cut: the mouth is a dark shape, a little deeper than the wall so that it shows in
    // front of the stone.
    site.draw(Glow, rgb(0x0c1020)).extrude(mouth, 2.2f);
    snowCap(site.at({0, 9, 0}), {12.8f, 0.6f, 3});
    drift(site.at({-6, 0, 28}), {48, 24, 30}, Snow);
}

/// A mountain of ridges and gullies, with bare rock showing through its snow.
void peak(const Site& site, float height)
{
    constexpr int Sides = 10, Bands = 3;
    const auto corner = [&](int side, int band) {
        // Side 10 wraps to side 0 and draws the same chance, so the last facets meet the first
        // without a crack.
        side %= Sides;
        const float down = 1 - float(band) / Bands, crag = site.chance(side + band * Sides);
        // Even sides reach further than odd ones, which makes ridges and gullies by turns. At the
        // last band `down` is zero, so every side ends in the same summit; at band 0 the height is
        // slightly negative, which sinks the foot into the ground.
        const float reach = down * (side % 2 == 0 ? 0.95f : 0.7f) * (0.8f + 0.4f * crag);
        // Chance turns a corner by at most half of its 36 degree sector, so corners keep their
        // order round the mountain.
        return angleAxis((float(side) + crag / 2) * 360 / Sides, Axis::up)
               * Vec3(0, 1 - down * (1.02f + 0.15f * crag), reach) * height;
    };
    const auto facet = [&](const Path& corners) {
        const float luck = site.at(corners[0] + corners[2]).chance();
        site.draw(Drifts, luck < 0.3f ? rgb(0x7c88a4) : shaded(Snow, 0.8f + 0.2f * luck)).polygon(corners);
    };
    for (int side = 0; side < Sides; ++side) {
        for (int band = 0; band < Bands; ++band) {
            facet({corner(side + 1, band), corner(side, band + 1), corner(side, band)});
            // The top band closes in a single point and needs one triangle per side; the others
            // need two.
            if (band + 1 < Bands)
                facet({corner(side + 1, band), corner(side + 1, band + 1), corner(side, band + 1)});
        }
    }
}

void forest(const Site& far)
{
    // A fixed seed grows the same forest on every bake. A tree skipped for the railway draws no
    // height, so altering the clearing also changes the trees after it.
    RandomStream random(5);
    for (int i = 0; i < 66; ++i) {
        const Vec3 outward = angleAxis(float(i) * 360 / 66 + random.real(0, 4), Axis::up) * Axis::forward;
        // Dividing by the larger coordinate puts the tree on a square, not a circle: at 45 degrees
        // a draw of 50 gives (50, 50). With at least 43, trees stay outside the boundary, whose
        // furthest side is 38 away.
        const Vec3 place = outward / std::max(std::abs(outward.x), std::abs(outward.z)) * random.real(43, 66);
        if (std::abs(place.x - MainLine) > 6)
            snowyPine(far.at(place), random.real(11, 21));
    }
}

void telegraphLine(const Site& site)
{
    constexpr float Spacing = 22, Height = 8;
    constexpr int Poles = 4;
    for (int i = 0; i < Poles; ++i) {
        const Site pole = site.at({0, 0, float(i) * Spacing});
        pole.solid(Planks, shaded(Timber, 0.6f)).rod({}, {0, Height + 0.5f, 0}, 0.13f, 5);
        pole.draw(Planks, shaded(Timber, 0.6f))
            .box({0, Height, 0}, {2, 0.14f, 0.12f})
            .box({0, Height - 0.6f, 0}, {1.4f, 0.14f, 0.12f});
        for (const float x : {-0.9f, 0.9f}) {
            // Wires run back to the pole before, so the first has none.
            if (i > 0)
                cable(pole.distant().draw(Plaster, Coal), {x, Height + 0.1f, 0}, {x, Height + 0.1f, -Spacing}, 0.9f);
        }
    }
}

} // namespace

void buildValley(const Site& site)
{
    floor(site, {West, South}, {East, North}, {Drifts, Snow});
    surroundings(site, {West, South}, {East, North}, 460, Drifts, shaded(Snow, 0.94f));
    // The fences go round clockwise as seen from above, since a fence faces whoever has its start
    // on the left; here that is someone inside.
    snowFence(site, {West, South}, {West, North});
    snowFence(site, {West, North}, {ShedRoad - 11, North});
    // The 22 m between this run and the one before are left unfenced around the shed roads. The
    // barrier below still crosses them, and the gates too.
    snowFence(site, {ShedRoad + 11, North}, {MainLine - 3, North});
    snowFence(site, {MainLine + 3, North}, {East, North});
    snowFence(site, {East, North}, {East, South});
    snowFence(site, {East, South}, {MainLine + 3, South});
    snowFence(site, {MainLine - 3, South}, {West, South});
    barrier(site, {{West, South}, {West, North}, {East, North}, {East, South}, {West, South}});
    for (const Site& gate : {site.at({MainLine, 0, North}), site.at({MainLine, 0, South}, 180)}) {
        lineGate(gate);
        tunnel(gate.distant().at({0, 0, 46}));
    }
    hills(site, {.distance = 110, .depth = 80, .height = 40, .foot = rgb(0x7890a0), .crest = Snow, .seed = 3});
    // Fourteen peaks, the last at 338 degrees, each between 290 and 340 away and 85 to 150 high.
    for (float bearing = 0; bearing < 360; bearing += 26) {
        const Site foot = site.distant().at({}, bearing).at({0, 0, 290});
        peak(foot.at({0, 0, 50 * foot.chance()}), 85 + 65 * foot.chance(1));
    }
    forest(site.distant());
    telegraphLine(site.at({-31, 0, -30}));
}

} // namespace kf::bake::depot
