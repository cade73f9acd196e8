#pragma once

#include "engine/scene/Object.h"

#include <optional>

namespace kf {

class Collider;
class RigidBody;

struct Hit {
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
    Ref<Collider> collider;
    /// The body that the collider belongs to, if any.
    Ref<RigidBody> body;

    /// The body's object if there is a body, else the collider's.
    Object& object() const;
};

struct Contact {
    Vec3 point{0};
    /// Points away from the other collider.
    Vec3 normal{0};
};

struct Collision {
    /// The other one.
    Ref<Collider> collider;
    /// Valid during the call; empty when the collision ends.
    std::span<const Contact> contacts;
};

/// Sent after each physics step to the objects on both sides. At least one side is a rigid body.
/// A touch gives Enter in its first step and Stay in the others; no Exit follows when one side has been destroyed.
inline constexpr Message<Collision> CollisionEnter{"OnCollisionEnter"};
inline constexpr Message<Collision> CollisionStay{"OnCollisionStay"};
inline constexpr Message<Collision> CollisionExit{"OnCollisionExit"};
inline constexpr Message<Ref<Collider>> TriggerEnter{"OnTriggerEnter"};
inline constexpr Message<Ref<Collider>> TriggerStay{"OnTriggerStay"};
inline constexpr Message<Ref<Collider>> TriggerExit{"OnTriggerExit"};

namespace Physics {

inline constexpr float gravity = 9.81f;

/// Casts find the nearest hit. They see colliders where their objects are now, and pass through triggers and through
/// colliders that they start inside. A mesh has no inside: a shape that starts across one of its triangles hits it at
/// once if it moves further in. A collider that is not static is found on a new layer from the next physics step on.
std::optional<Hit> raycast(Ray ray, float distance, LayerMask mask = AllLayers);
std::optional<Hit> linecast(Vec3 from, Vec3 to, LayerMask mask = AllLayers);
std::optional<Hit> sphereCast(Ray ray, float radius, float distance, LayerMask mask = AllLayers);
/// `a` and `b` are the centres of the capsule's two ends.
std::optional<Hit> capsuleCast(Vec3 a, Vec3 b, float radius, Vec3 direction, float distance,
                               LayerMask mask = AllLayers);

void ignoreLayerCollision(int layerA, int layerB);
/// The layers that `layer` collides with.
LayerMask collisionMask(int layer);
/// Every layer collides with every other again, as in a new process.
void reset();

/// Called by the engine. `beginSteps` puts the bodies' objects back on their true poses for the step calls, `step`
/// simulates and delivers contacts, and `interpolate` moves the objects `fraction` of the way through the last step.
void beginSteps();
void step();
void interpolate(float fraction);

} // namespace Physics

} // namespace kf
