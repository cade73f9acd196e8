#pragma once

#include "bake/kit/props/Structures.h"

/// Snow that lies on things, and the lights of a winter evening.
namespace kf::bake::depot {

inline constexpr Color Lamplight = rgb(0xffd48a), Trodden = rgb(0xa4b0c8);

/// A soft layer of snow on the site, `size.y` deep.
void snowCap(const Site& site, Vec3 size);
/// Snow along x on top of a cylinder whose axis runs through the site.
void snowSaddle(const Site& site, float radius, float length);
/// A row that hangs from the site, centred along x.
void icicles(const Site& site, float length);
/// As `gableRoof`, under snow.
void snowyRoof(const Site& site, Vec3 size, Paint gables);
void snowyPine(const Site& site, float height);
/// Along a line of (x, z) points.
void footprints(const Site& site, const Outline& trail);

/// The glare around a light, seen from any side.
void glare(const Site& site, float size, Color color);
/// A shaded lamp that hangs at the site and lights all within `range`.
void lantern(const Site& site, float range);
/// A lantern on a bracket, on a wall.
void wallLantern(const Site& site, float range = 9);
/// A lantern on a post, whose arm reaches toward -z.
void yardLamp(const Site& site);
/// Centred on the site's wall.
void litWindow(const Site& site, Vec2 size);

} // namespace kf::bake::depot
