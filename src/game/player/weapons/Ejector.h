#pragma once

#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"
#include "game/player/weapons/WeaponPart.h"

namespace kf {

/// Throws the spent cases out.
class Ejector : public WeaponPart {
public:
    using WeaponPart::WeaponPart;

    /// A rigid body with a `ShellEjection`, and the model that follows it.
    Template shellPrefabRB;
    Template shellPrefabMesh;
    Ref<Object> shellEjectPosition;
    Vec3 shellScale{4.445f};
    float shellEjectDelay = 0;
    /// The impulse, and its shares along the weapon's axes.
    float shellForce = 0.2f;
    float shellUp = 0.75f;
    float shellSide = 1;
    float shellForward = 0.1f;
    float shellRotateUp = 0.25f;
    float shellRotateSide = 0.25f;
    int shellDuration = 5;

    Routine SpawnShell();
};

} // namespace kf
