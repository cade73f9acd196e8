#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <memory>

namespace kf {

class Collider;
class Simulation;
class Solid;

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
    ~RigidBody() override;

    float mass = 1;
    float drag = 0;
    bool useGravity = true;
    /// Freeing it gives the body a slight tip, since nothing stays balanced by itself.
    bool freezeRotation = false;
    /// For thrown things: it cannot pass through a thin wall between two steps.
    bool swept = false;
    /// Radians a second.
    float maxAngularSpeed = 7;

    Vec3 velocity() const { return linearVelocity; }
    void setVelocity(Vec3 velocity) { linearVelocity = velocity; }
    /// Forces are gathered, and change the velocity in the next step.
    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(Vec3 force, Vec3 position);
    /// About the body's own axes.
    void addRelativeTorque(Vec3 torque);

private:
    friend class Simulation;

    void onEnable() override;
    void onDisable() override;
    void leaveSimulation();

    /// The shape of its object's first collider, while that is running.
    Solid* solid() const;
    void findCollider();
    void beginStep();
    bool pushed(const Solid& shape) const;
    void accelerate();
    void spinUp(const Solid& shape);
    void readStep();
    void moveObject();
    void displace(Vec3 motion, Quat turn);
    void showBetweenSteps(float fraction);
    void restoreTruePose();

    std::shared_ptr<Simulation> simulation;
    Ref<Collider> collider;
    Vec3 linearVelocity{0};
    Vec3 angularVelocity{0};
    Vec3 gatheredVelocity{0};
    Vec3 gatheredTorque{0};
    bool wasFrozen = false;
    bool hadGravity = false;
    int lastLayer = 0;

    /// What the last step did, in the world.
    Vec3 stepMotion{0};
    Quat stepTurn{1, 0, 0, 0};
    /// Local poses, so that a parent carries both. Where the object differs from `shownPose` it was moved by hand.
    Pose truePose;
    Pose shownPose;
    bool betweenSteps = false;
};

} // namespace kf
