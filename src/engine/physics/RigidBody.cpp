/*
 * Carries velocities from a body into its Bullet proxy and the resulting motion back to its
 * object. beginStep fills the proxy, readStep turns the outcome into stepMotion and stepTurn, and
 * moveObject applies these. Between steps showBetweenSteps puts the object on a blended pose,
 * which restoreTruePose has to undo before the true pose is used again. A body without a collider
 * has no proxy and moves by its linear velocity alone.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/Simulation.h"
#include "engine/scene/Time.h"

namespace kf {

namespace {

constexpr Quat NoTurn{1, 0, 0, 0};
/// Radians a second.
constexpr float TipWhenFreed = 0.6f;

/// The part of `motion` that takes a solid just into the first thing in its way, where the next step finds the contact.
Vec3 sweptMotion(const Solid& solid, Vec3 motion)
{
    constexpr float CoreShare = 0.9f, Bite = 0.002f;
    // The sweep uses a slightly smaller ball: an inner radius of 0.5 gives a core of 0.45 and a
    // skin of 0.05. Motions no longer than the skin need no sweep, which also keeps a length of
    // zero out of the divisions below.
    const float core = solid.shape.innerRadius() * CoreShare, skin = solid.shape.innerRadius() - core;
    const float length = glm::length(motion);
    if (length <= skin || solid.collider.isTrigger)
        return motion;
    const auto hit =
        Physics::sphereCast({solid.center, motion}, core, length, Physics::collisionMask(solid.object().layer));
    if (!hit)
        return motion;
    // How deep the full motion would go in along the normal. A head-on motion of 1 with a hit at
    // 0.4 gives 0.6, while a graze gives little and is let through.
    const float depth = -glm::dot(motion, hit->normal) * (1 - hit->distance / length);
    if (depth <= skin)
        return motion;
    // Ends Bite past the hit, so that there is an overlap to find. If the core touches from the
    // start, just the part of the motion into the surface is taken out, and the body can still
    // slide.
    return hit->distance > 0 ? motion * ((hit->distance + Bite) / length) : motion + hit->normal * depth;
}

} // namespace

RigidBody::~RigidBody()
{
    // The simulation's list holds bare pointers, so the body must not outlive its entry there.
    leaveSimulation();
}

void RigidBody::addForce(Vec3 force, ForceMode mode)
{
    const float duration = mode == ForceMode::Force ? Time::physicsStep : 1;
    // Calls add up until accelerate uses the sum. A VelocityChange goes in as it is, other modes
    // are divided by the mass, and Force is also spread over one step.
    gatheredVelocity += mode == ForceMode::VelocityChange ? force : force * (duration / mass);
}

void RigidBody::addForceAtPosition(Vec3 force, Vec3 position)
{
    findCollider();
    addForce(force);
    gatheredTorque += glm::cross(position - object().pose().point(collider ? collider->center : Vec3(0)), force);
}

void RigidBody::addRelativeTorque(Vec3 torque)
{
    gatheredTorque += object().rotation() * torque;
}

void RigidBody::onEnable()
{
    simulation = Simulation::share();
    simulation->bodies.push_back(this);
}

void RigidBody::onDisable()
{
    // Comes first, so that the object is not left on a blended pose, and because it may still need
    // the pose saved there.
    restoreTruePose();
    stepMotion = Vec3(0);
    stepTurn = NoTurn;
    if (Solid* shape = solid())
        shape->setMass(0, false);
    leaveSimulation();
}

void RigidBody::leaveSimulation()
{
    if (simulation)
        std::erase(simulation->bodies, this);
    simulation.reset();
}

Solid* RigidBody::solid() const
{
    return collider ? collider->solid.get() : nullptr;
}

void RigidBody::findCollider()
{
    // A collider is kept while it has a Solid. Once it is disabled, the object is searched again.
    if (solid())
        return;
    collider = object().get<Collider>();
    if (dynamic_cast<MeshCollider*>(collider.get()))
        collider = nullptr;
}

void RigidBody::beginStep()
{
    findCollider();
    Solid* shape = solid();
    if (!shape) {
        accelerate();
        return;
    }
    shape->setMass(mass, !freezeRotation);
    shape->follow();
    const bool moved = shape->submit();
    btRigidBody& proxy = shape->proxy;
    // pushed has to be asked before accelerate, which clears the gathered velocity and updates the
    // gravity and layer that it compares.
    if (pushed(*shape) || (moved && !proxy.isActive()))
        proxy.activate();
    // A sleeping body gets no gravity, or its velocity would grow while it rests.
    if (!proxy.isActive())
        return;
    accelerate();
    spinUp(*shape);
    proxy.setLinearVelocity(toBullet(linearVelocity));
    proxy.setAngularVelocity(toBullet(angularVelocity));
}

bool RigidBody::pushed(const Solid& shape) const
{
    // readStep copied the proxy's velocity, so a difference here means that linearVelocity was set
    // from outside since then.
    return gatheredVelocity != Vec3(0) || gatheredTorque != Vec3(0) || useGravity != hadGravity
           || shape.object().layer != lastLayer || linearVelocity != fromBullet(shape.proxy.getLinearVelocity());
}

void RigidBody::accelerate()
{
    linearVelocity += std::exchange(gatheredVelocity, Vec3(0));
    if (useGravity)
        linearVelocity.y -= Physics::gravity * Time::physicsStep;
    // Without the clamp a strong drag would turn the motion round: 1 - 1.2 gives -0.2, which
    // becomes 0.
    linearVelocity *= clamp01(1 - drag * Time::physicsStep);
    hadGravity = useGravity;
    lastLayer = object().layer;
}

void RigidBody::spinUp(const Solid& shape)
{
    const btVector3 impulse = toBullet(std::exchange(gatheredTorque, Vec3(0)) * Time::physicsStep);
    angularVelocity += fromBullet(shape.proxy.getInvInertiaTensorWorld() * impulse);
    // In the first step after rotation is freed, the body gets a small spin, so that one standing
    // upright tips over. While it is still frozen, the next line sets the spin to zero.
    if (std::exchange(wasFrozen, freezeRotation))
        angularVelocity = object().forward() * TipWhenFreed;
    angularVelocity = freezeRotation ? Vec3(0) : moveTowards(Vec3(0), angularVelocity, maxAngularSpeed);
}

void RigidBody::readStep()
{
    stepMotion = Vec3(0);
    stepTurn = NoTurn;
    const Solid* shape = solid();
    if (!shape) {
        stepMotion = linearVelocity * Time::physicsStep;
        return;
    }
    const btRigidBody& proxy = shape->proxy;
    // Velocities are read even from a sleeping proxy, as pushed compares against them in the next
    // step.
    linearVelocity = fromBullet(proxy.getLinearVelocity());
    angularVelocity = fromBullet(proxy.getAngularVelocity());
    if (!proxy.isActive())
        return;
    stepMotion = fromBullet(proxy.getCenterOfMassPosition()) - shape->center;
    if (swept)
        stepMotion = sweptMotion(*shape, stepMotion);
    if (!freezeRotation) {
        stepTurn = glm::normalize(fromBullet(proxy.getOrientation()) * glm::conjugate(shape->rotation));
        // The proxy turns about the collider's centre, not the object's origin. An origin 1 below
        // the centre ends up 1 above it after half a turn about a level axis, so 2 upwards is
        // added.
        const Vec3 fromCenter = object().position() - shape->center;
        stepMotion += stepTurn * fromCenter - fromCenter;
    }
}

void RigidBody::moveObject()
{
    displace(stepMotion, stepTurn);
    if (Solid* shape = solid(); shape && shape->proxy.isActive())
        shape->markMoved();
}

void RigidBody::displace(Vec3 motion, Quat turn)
{
    if (motion != Vec3(0))
        object().setPosition(object().position() + motion);
    if (turn != NoTurn)
        object().setRotation(glm::normalize(turn * object().rotation()));
}

void RigidBody::showBetweenSteps(float fraction)
{
    // Undone first, or the blended pose of the last call would be saved as the true one.
    restoreTruePose();
    truePose = object().localPose();
    const Quat turnBack = stepTurn == NoTurn ? NoTurn : slerp(glm::conjugate(stepTurn), NoTurn, fraction);
    // Goes back from the pose after the step: at fraction 0.25 a motion of 2 is shifted by -1.5,
    // and at 1 not at all.
    displace(stepMotion * (fraction - 1), turnBack);
    // Read back from the object, so that restoreTruePose can compare exactly.
    shownPose = object().localPose();
    betweenSteps = true;
}

void RigidBody::restoreTruePose()
{
    if (!std::exchange(betweenSteps, false))
        return;
    // A position other than the shown one was set from outside. It stays, and the step's motion is
    // dropped so that it is not blended in again. Rotation is judged separately in the same way.
    if (object().localPosition() != shownPose.position)
        stepMotion = Vec3(0);
    else if (truePose.position != shownPose.position)
        object().setLocalPosition(truePose.position);
    if (object().localRotation() != shownPose.rotation)
        stepTurn = NoTurn;
    else if (truePose.rotation != shownPose.rotation)
        object().setLocalRotation(truePose.rotation);
}

} // namespace kf
