#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "game/player/weapons/WeaponPart.h"

namespace kf {

class MeshRenderer;
class Object;
class ParticleSystem;
class PointLight;

/// The flash, light and smoke of a shot. Any of them may be missing.
class Muzzle : public WeaponPart {
public:
    using WeaponPart::WeaponPart;

    /// The end of the barrel.
    Ref<Object> point;
    Ref<MeshRenderer> muzzleFlash;
    Ref<PointLight> muzzleLightObj;
    /// Seconds before the light fades, and the intensity that it then loses in a second.
    float muzzleLightDelay = 0.1f;
    float muzzleLightReduction = 100;
    Ref<ParticleSystem> muzzleSmokeParticles;
    float muzzleSmokeAlpha = 0.25f;
    /// The barrel smokes after a burst of this many shots.
    Ref<ParticleSystem> barrelSmokeParticles;
    int barrelSmokeShots = 0;

    /// Shots in the present burst.
    int bulletsJustFired = 0;

    void putOut();
    void MuzzFlash();
    void fade();
    void stepBarrelSmoke();

private:
    /// The alpha that the flash loses in a second.
    float muzzleFlashReduction() const;
};

} // namespace kf
