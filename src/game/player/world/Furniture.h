#pragma once

#include "engine/audio/Audio.h"

namespace kf {

class BoxCollider;
class Collider;
class ParticleSystem;

/// Sets `children` free at the top of the scene, and removes the object that held them together.
class RemoveTemplateRoot : public Component {
public:
    std::vector<Ref<Object>> children;

private:
    void onCreate() override;
};

/// Removes its object once it is broken and the last splinter has gone.
class BreakableObject : public Component {
public:
    bool broken = false;

private:
    void onStart() override;
    void onFrame() override;

    Ref<ParticleSystem> breakParticles;
};

/// A trigger below a lift, which crushes the player once.
class ElevatorCrushCollider : public Component {
public:
    AudioClip squishSnd;

    ElevatorCrushCollider();
    /// For whoever builds the scene: gives the object a trigger if it has no collider.
    void Reset();

private:
    void crush(Object& victim);

    bool fxPlayed = false;
};

/// A trigger that switches another on, such as the one over the top edge of a ladder.
class EdgeClimbTriggerActivate : public Component {
public:
    Ref<BoxCollider> triggerToActivate;

    EdgeClimbTriggerActivate();
};

/// Markers without behaviour.
class NewBehaviourScript : public Component {
public:
    void Main() { }
};
class test : public Component { };

} // namespace kf
