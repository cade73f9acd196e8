#pragma once

#include "bake/kit/props/Structures.h"

/// Old masonry and what belongs with it.
namespace kf::bake {

/// A wall along x, centred on the site, pierced by one round-headed opening (width, height).
void archway(const Site& site, Vec3 size, Vec2 opening, Paint wall, Color dressing);
/// The dressed stones around a round-headed opening, centred on the site's wall.
void archStones(const Site& site, Vec2 opening, float depth, Color color);
/// A round-headed door or window on a wall, standing on the site.
void archedPanel(const Site& site, Vec2 size, Paint infill, Color dressing);
/// A breastwork with merlons, from the site along x.
void battlements(const Site& site, float length, Paint stone);
/// Iron bars across x, centred on the site. They stop walkers, but no shots.
void bars(const Site& site, Vec2 size);
/// A hanging cloth, by the middle of its top edge.
void banner(const Site& site, Vec2 size, Color field, Color device);
void chain(const Site& site, Vec3 from, Vec3 to);
/// Cover: a handcart with a load, along x.
void cart(const Site& site);
/// Cover: fallen building stones.
void rubble(const Site& site, Color color);

} // namespace kf::bake
