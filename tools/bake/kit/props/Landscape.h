#pragma once

#include "bake/kit/level/Site.h"

namespace kf::bake {

struct Range {
    /// From the site to the foot of the hills, and from their foot to their crest.
    float distance = 200, depth = 90;
    float height = 50;
    Color foot = rgb(0x7d7a58), crest = rgb(0x9c8c78);
    /// Bearings, clockwise from +z, between which the hills stand.
    float from = 0, to = 360;
    int seed = 1;
};

/// Hills on the skyline.
void hills(const Site& site, const Range& range);
/// The land out to `reach`, around a hole between two (x, z) corners that the map's own floors fill.
void surroundings(const Site& site, Vec2 low, Vec2 high, float reach, Finish finish, Color color);
/// A smooth heap of blown sand or snow, to walk over. Keep it at most a third as high as its smaller radius.
void drift(const Site& site, Vec3 radii, Color color);
/// A solid, faceted rock, partly sunk into the ground.
void boulder(const Site& site, Vec3 radii, Color color);
void tree(const Site& site, float height, Color leaves = rgb(0x667a38));
void pine(const Site& site, float height, Color needles = rgb(0x3f5a3c));
/// A few tufts of grass.
void weeds(const Site& site, Color color = rgb(0x8c9448));

} // namespace kf::bake
