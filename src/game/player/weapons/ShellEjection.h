#pragma once

#include "engine/audio/Audio.h"
#include "engine/physics/Physics.h"
#include "game/player/PlayerPart.h"

namespace kf {

class WeaponBehavior;

/// A spent case. It stays with the gun for a moment, so that it flies out the same way however the player moves.
class ShellEjection : public PlayerPart {
public:
    std::vector<AudioClip> shellSounds;
    /// Handed over by the gun, with the rig, before the case starts. `lerpShell` is what is seen of it.
    Ref<WeaponBehavior> gunObj;
    Ref<Object> lerpShell;

    ShellEjection();

private:
    void onStart() override;
    void onFrame() override;
    void onStep() override;

    void spin();
    void releaseWhenDue();
    void release(Vec3 velocity);
    void bounce(const Collision& collision);
    void remove();

    float startTime = 0;
    /// The gun's spins, scaled to the physics step; the one about the right axis takes its side when the case appears.
    float shellRotateUp = 0;
    float shellRotateSide = 0;
    /// The first physics step has set it spinning.
    bool spun = false;
    /// It is still with the gun, and has not yet been heard.
    bool parentState = true;
    bool soundState = true;
};

} // namespace kf
