#pragma once

#include "bake/kit/level/Site.h"

/// Open frames of thin bars. None of them collides.
namespace kf::bake {

/// A bar without ends, as cheap as can be: for braces, ropes and aerials.
void strut(const Brush& brush, Vec3 from, Vec3 to, float radius);
/// A cable that hangs `sag` metres below the straight line.
void cable(const Brush& brush, Vec3 from, Vec3 to, float sag, float radius = 0.025f);
/// A square, braced mast that rises along the brush's y axis and narrows from `widths.x` to `widths.y`.
void lattice(const Brush& brush, float height, Vec2 widths, int bays, float barRadius);

} // namespace kf::bake
