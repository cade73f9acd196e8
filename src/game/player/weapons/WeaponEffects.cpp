/*
 * Picks the effect for a bullet's hit by the tag of the struck object, and fits the impact sound's
 * volume to the gun in hand.
 */
#include "game/player/weapons/WeaponEffects.h"

#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "game/core/Tags.h"
#include "game/player/weapons/PlayerWeapons.h"
#include "game/player/weapons/WeaponBehavior.h"

namespace kf {

void WeaponEffects::ImpactEffects2(const Hit& hit)
{
    const std::string& tag = hit.collider->object().tag();
    const bool flesh = tag == Tags::GangsterBody || tag == Tags::GangsterHead;
    (flesh ? bloodEffect : hitEffect).instantiate(hit.point, lookRotation(hit.normal));
    if (!flesh && !defaultImpactSounds.empty())
        Audio::playAt(Random::pick(defaultImpactSounds), hit.point, hitVolumeAmt());
}

float WeaponEffects::hitVolumeAmt() const
{
    const WeaponBehavior& gun = rig.holder->current();
    // More than one projectile outranks `semiAuto`: a semi-automatic gun with 8 projectiles plays
    // at 0.35, not 1.
    return gun.ballistics.projectileCount > 1 ? 0.35f : gun.semiAuto ? 1 : 0.8f;
}

} // namespace kf
