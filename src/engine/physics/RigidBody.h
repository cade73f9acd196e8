#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace kf {

enum class ForceMode {
    /// Acts over the next step.
    Force,
    Impulse,
    /// As an impulse on a mass of 1.
    VelocityChange
};

/// Lets physics move its object. Moving or turning the object by hand, or its parent, carries the body along.
class RigidBody : public Component {
public:
    float mass = 1;
    float drag = 0;
    bool useGravity = true;
    bool freezeRotation = false;
    /// For thrown things: it cannot pass through a thin wall between two steps.
    bool swept = false;
    /// Radians a second.
    float maxAngularSpeed = 7;

    Vec3 velocity() const;
    void setVelocity(Vec3 velocity);
    /// Forces are gathered, and change the velocity in the next step.
    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(Vec3 force, Vec3 position);
    /// About the body's own axes.
    void addRelativeTorque(Vec3 torque);
};

} // namespace kf
