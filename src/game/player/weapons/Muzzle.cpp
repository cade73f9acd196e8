/*
 * Starts the flash, light and smoke of a shot in `MuzzFlash`, then lets `fade` dim the flash and
 * the light frame by frame until they are switched off. `bulletsJustFired` counts the burst for
 * the barrel smoke here and for the growing climb in `Recoil`.
 */
#include "game/player/weapons/Muzzle.h"

#include "engine/math/Random.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "game/player/controls/FireBtnClick.h"
#include "game/player/movement/FPSRigidBodyWalker.h"
#include "game/player/weapons/Ironsights.h"
#include "game/player/weapons/PlayerWeapons.h"
#include "game/player/weapons/WeaponBehavior.h"

namespace kf {

void Muzzle::putOut()
{
    if (muzzleFlash)
        muzzleFlash->setEnabled(false);
    if (muzzleLightObj)
        muzzleLightObj->setEnabled(false);
}

void Muzzle::MuzzFlash()
{
    constexpr float fullIntensity = 8;
    ++bulletsJustFired;
    // Under water there is no light or smoke, and the flash takes the water's tint.
    const bool submerged = rig.walker->water.holdingBreath;
    if (muzzleLightObj && !submerged) {
        muzzleLightObj->intensity = fullIntensity;
        muzzleLightObj->setEnabled(true);
    }
    if (muzzleSmokeParticles && !submerged) {
        muzzleSmokeParticles->startColor.a = muzzleSmokeAlpha;
        muzzleSmokeParticles->emit(1);
    }
    if (muzzleFlash) {
        const Color tint = submerged ? rig.holder->waterMuzzleFlashColor : Colors::white;
        muzzleFlash->materials.at(0).color = Color(Vec3(tint), Random::real(0.4f, 0.5f));
        // A random roll keeps successive flashes from looking alike.
        muzzleFlash->object().setLocalRotation(angleAxis(Random::real(0, 360), Axis::forward));
        muzzleFlash->setEnabled(true);
    }
}

void Muzzle::fade()
{
    if (muzzleFlash && muzzleFlash->enabled()) {
        float& alpha = muzzleFlash->materials.at(0).color.a;
        alpha -= muzzleFlashReduction() * Time::delta();
        muzzleFlash->setEnabled(alpha > 0);
    }
    // At the defaults the light holds for 0.1 seconds and is gone 0.08 seconds later, as 8 / 100.
    if (muzzleLightObj && muzzleLightObj->enabled() && gun.sinceShot() > muzzleLightDelay) {
        muzzleLightObj->intensity -= muzzleLightReduction * Time::delta();
        muzzleLightObj->setEnabled(muzzleLightObj->intensity > 0);
    }
}

float Muzzle::muzzleFlashReduction() const
{
    // From an alpha of 0.5, these last 0.25, 0.14 and 0.08 seconds. Several projectiles count
    // before `semiAuto`.
    return gun.ballistics.projectileCount > 1 ? 2 : gun.semiAuto ? 3.5f : 6.5f;
}

void Muzzle::stepBarrelSmoke()
{
    constexpr float burstGap = 0.25f;
    if (gun.sinceShot() > burstGap) {
        // A pause of over 0.25 seconds ends the burst, for the recoil as well.
        bulletsJustFired = 0;
        return;
    }
    const bool resting = !FireBtnClick::bPressedFireBtn || rig.sights->reloading || !gun.shooting();
    if (barrelSmokeParticles && bulletsJustFired >= barrelSmokeShots && resting)
        barrelSmokeParticles->emit(1);
}

} // namespace kf
