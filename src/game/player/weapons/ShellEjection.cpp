/*
 * Flies a spent case as two objects: a physics body, and a model that follows it and is what the
 * player sees. The case starts out attached to the gun; `onStep` later sets it loose, and removes
 * both objects when its time is up. The first hit makes its sound, and one on a moving platform
 * ends it early.
 */
#include "game/player/weapons/ShellEjection.h"

#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "game/core/Layers.h"
#include "game/player/movement/FPSRigidBodyWalker.h"
#include "game/player/weapons/PlayerWeapons.h"
#include "game/player/weapons/WeaponBehavior.h"

namespace kf {

ShellEjection::ShellEjection()
{
    listen(CollisionEnter, [this](const Collision& collision) { bounce(collision); });
}

void ShellEjection::onStart()
{
    const Ejector& ejector = gunObj->ejector;
    startTime = Time::now();
    // The spin is a torque applied in one step, so a shorter step needs a stronger one: 0.25
    // becomes 0.125 at a step of 0.02 and stays 0.25 at 0.01.
    shellRotateUp = ejector.shellRotateUp / (Time::physicsStep * 100);
    shellRotateSide = ejector.shellRotateSide / (Time::physicsStep * 100);
    object().get<RigidBody>()->maxAngularSpeed = 100;
    if (Random::value() < 0.5f)
        shellRotateUp = -shellRotateUp;
}

void ShellEjection::spin()
{
    spun = true;
    // Drawn in this order: the spin about the up axis, then about the right axis.
    const float aboutUp = shellRotateSide * Random::real(0.1f, 0.175f);
    // The names cross over: `shellRotateUp` turns the case about the right axis.
    const float aboutRight = shellRotateUp * Random::real(0.4f, 0.6f);
    object().get<RigidBody>()->addRelativeTorque({aboutRight, aboutUp, 0});
}

void ShellEjection::onFrame()
{
    // At 128 frames a second the model closes half of the gap in a frame.
    const float share = Time::delta() * 64;
    lerpShell->setPosition(blend(lerpShell->position(), object().position(), share));
    lerpShell->setRotation(slerp(lerpShell->rotation(), object().rotation(), share));
}

void ShellEjection::onStep()
{
    if (Time::now() > startTime + float(gunObj->ejector.shellDuration))
        return remove();
    if (!spun)
        spin();
    if (parentState)
        releaseWhenDue();
}

void ShellEjection::releaseWhenDue()
{
    constexpr float timeWithGun = 0.35f;
    constexpr float timeWithGunOnPlatform = 0.5f;
    const FPSRigidBodyWalker& walker = *rig.walker;
    const float age = Time::now() - startTime;
    const bool sprinting = walker.sprint.sprintActive && !walker.sprint.cancelSprint;
    // Unless the player has a parent, a case thrown in the air stays with the gun until the
    // landing.
    if (walker.object().parent()) {
        if (age > timeWithGunOnPlatform)
            release(walker.body->velocity());
    } else if (walker.grounded && (age > timeWithGun || rig.holder->switching() || sprinting)) {
        release(sprinting || walker.sprint.canRun ? Vec3(0) : flattened(walker.body->velocity()));
    }
}

void ShellEjection::release(Vec3 velocity)
{
    parentState = false;
    object().setParent(nullptr);
    lerpShell->setParent(nullptr);
    // Until now the weapon camera drew it, with the gun.
    lerpShell->setLayerOfAll(object().layer);
    object().get<RigidBody>()->addForce(velocity, ForceMode::VelocityChange);
}

void ShellEjection::bounce(const Collision& collision)
{
    if (std::exchange(soundState, false) && !shellSounds.empty())
        Audio::playAt(Random::pick(shellSounds), object().position(), 0.75f);
    if (collision.collider->object().layer == Layers::MovingPlatform || rig.walker->object().parent())
        remove();
}

void ShellEjection::remove()
{
    // After `release` the model has no parent, so destroying the body alone would leave it behind.
    lerpShell->destroy();
    object().destroy();
}

} // namespace kf
