#pragma once

#include "engine/audio/Audio.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Template.h"
#include "game/player/PlayerPart.h"

namespace kf {

/// Shows what a bullet hit: blood on an enemy, and anywhere else an impact with its sound.
class WeaponEffects : public PlayerPart {
public:
    /// Copies face along the surface's normal, and must remove themselves.
    Template hitEffect;
    Template bloodEffect;
    std::vector<AudioClip> defaultImpactSounds;

    void ImpactEffects2(const Hit& hit);
    void ImpactEffects(const Hit& hit) { ImpactEffects2(hit); }
    /// The player's shots leave neither tracers nor marks.
    void BulletTracers(Vec3, const Object&, bool) { }
    void BulletMarks(const Hit&) { }

private:
    float hitVolumeAmt() const;
};

} // namespace kf
