#pragma once

#include "engine/scene/Object.h"

namespace kf::Layers {

/// The weapon in hand, which only the weapon camera draws.
inline constexpr int HeldWeapon = 8;
inline constexpr int World = 10;
inline constexpr int Player = 11;
/// Shells, grenades and decoys.
inline constexpr int Thrown = 12;
inline constexpr int HitBox = 13;
/// Invisible walls: they stop the player but neither sight nor shots.
inline constexpr int Barrier = 14;
inline constexpr int MovingPlatform = 15;

/// What blocks sight.
inline constexpr LayerMask Scenery = maskOf(World, MovingPlatform);
inline constexpr LayerMask Shootable = Scenery | maskOf(HitBox);
/// What the player stands on and bumps into: a body lying in the way is ground to walk over.
inline constexpr LayerMask Solid = Scenery | maskOf(Barrier, HitBox);

} // namespace kf::Layers
