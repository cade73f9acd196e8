#pragma once

#include "engine/scene/Template.h"

namespace kf {
class MeshRenderer;
class ParticleSystem;
} // namespace kf

namespace kf::content {

/// How the game turns a copy of an impact, which has to spray out of what was hit either way.
enum class Facing { AlongTheNormal, AsTheCamera };

// Copies of these remove themselves. The green blood and the player's face as the camera does.
Template wallImpact(Facing facing);
Template redBlood(Facing facing);
Template greenBlood();
Template playerBlood();
Template grenadeExplosion();
Template zombieExplosion();
/// A streak that flies along its forward axis.
Template enemyTracer();

// These go on the object itself and point along its forward axis.
/// An enemy's muzzle flash, once for each `play`.
ParticleSystem& addMuzzleFire(Object& muzzle);
/// A puff for each `play` or `emit`.
ParticleSystem& addMuzzleSmoke(Object& muzzle);
/// A thin wisp from a hot barrel for each `play` or `emit`.
ParticleSystem& addBarrelSmoke(Object& muzzle);
/// The flash of the gun in hand. It starts at alpha 0, and is at its brightest from 0.5.
MeshRenderer& addMuzzleFlash(Object& muzzle);
/// Burns upwards for ever, from a child of `torch`.
ParticleSystem& addTorchFlame(Object& torch);

} // namespace kf::content
