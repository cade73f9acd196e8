#pragma once

#include "bake/kit/level/Site.h"

/// The parts of buildings. What goes on a wall is drawn on a site at the wall's face, with -z pointing out of it.
namespace kf::bake {

struct Paint {
    Finish finish = Finish::Concrete;
    Color tint = Colors::white;
};

/// Shades a shape that is to be drawn on the site with the broad patches that floors have, so that it blends in.
void mottle(const Site& site, Shape& shape);
/// A solid, level floor between two (x, z) corners at the site's height, gently mottled.
void floor(const Site& site, Vec2 corner, Vec2 opposite, Paint paint);
/// A line painted on a floor.
void stripe(const Site& site, const Outline& line, float width, Color color);
/// Invisible walls, too high to jump, along a line of (x, z) points.
void barrier(const Site& site, const Outline& line);
/// A site at the first of two (x, z) points whose x axis runs to the second.
Site along(const Site& site, Vec2 from, Vec2 to);
/// The middle of the foot of one wall of a building: side 0 is the front (-z), 1 the left, 2 the back, 3 the right.
Site wallOf(const Site& building, Vec3 size, int side);

/// A flat-roofed building that stands on the site, with a plinth and a coping.
void building(const Site& site, Vec3 size, Paint walls, Color trim);
/// A roof whose ridge runs along x, over eaves at the site's height, with its two gables.
void gableRoof(const Site& site, Vec3 size, Paint roof, Paint gables);
/// Centred on the site.
void window(const Site& site, Vec2 size, Finish pane, Color trim);
void door(const Site& site, Vec2 size, Paint leaf, Color trim);
/// Capitals and digits, centred on the site.
void lettering(const Site& site, std::string_view text, float height, Color color);
void drainpipe(const Site& site, float height, Color color);

/// Solid steps that rise by `size.y` over `size.z`, from the site toward +z.
void stairs(const Site& site, Vec3 size, Paint paint);
/// Posts and two rails along a path. It stops walkers, but no shots.
void railing(const Site& site, const Path& path, Color color, float height = 1);
/// Against a wall `height` high.
void ladder(const Site& site, float height, Paint paint);
/// Wire mesh from the site along x. It stops walkers, but no shots.
void fence(const Site& site, float length, float height = 3);
/// A coil from the site along x.
void razorWire(const Site& site, float length);

} // namespace kf::bake
