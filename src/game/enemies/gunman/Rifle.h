#pragma once

#include "engine/scene/Ref.h"
#include "game/core/Messages.h"
#include "game/core/campaign/Numerical.h"

namespace kf {

class ParticleSystem;

/// The gun of a gunman, and of the earlier gangsters.
struct Rifle {
    static constexpr float fullClip = 30;

    /// The flash; its object is the muzzle.
    Ref<ParticleSystem> fireEffectParticleSystem;
    float bulletsPerClip = fullClip;
    GType gtType = GType::GTAK47;

    void SetGType(GType type) { gtType = type; }

protected:
    Message<> shotSound() const { return gtType == GType::GTM4 ? Messages::M4a1ShootSound : Messages::AK47ShootSound; }
    Message<> reloadSound() const { return gtType == GType::GTM4 ? Messages::M4a1ClipSound : Messages::AK47ClipSound; }
};

} // namespace kf
