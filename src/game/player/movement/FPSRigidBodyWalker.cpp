/*
 * Drives the player's rigid body once per physics step. Input is read first, then stance and
 * sprint are brought up to date, and the ground probe decides whether the air or the ground part
 * runs. Vertical and horizontal movement follow, using the speed and the shares eased on the
 * ground, which stay as they were during flight. Friction is set last, from the final state of the
 * step. A player who is dead or restarting loses steering, and the body may topple.
 */
#include "game/player/movement/FPSRigidBodyWalker.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "game/core/GamePlayR.h"
#include "game/core/PlayerR.h"
#include "game/player/body/FPSPlayer.h"
#include "game/player/camera/SmoothMouseLook.h"
#include "game/player/controls/Joystick.h"
#include "game/player/controls/MoveR.h"
#include "game/ui/match/PlayUI.h"

#include <algorithm>
#include <glm/common.hpp>

namespace kf {

FPSRigidBodyWalker::FPSRigidBodyWalker()
{
    for (const Message<Collision> touch : {CollisionEnter, CollisionStay})
        listen(touch, [this](const Collision& collision) { TrackCollision(collision); });
    listen(CollisionExit, [this] { ground.endCollision(); });
}

void FPSRigidBodyWalker::onCreate()
{
    body->freezeRotation = true;
    stance.start();
    // The divisor equals 2 / (2 + playerHeightMod), so the jump height grows by half the modifier:
    // with a modifier of 1, a height of 3 becomes 4.5.
    air.jumpSpeed /= 1 - stance.playerHeightMod / (2 + stance.playerHeightMod);
    for (float* share :
         {&backwardSpeedPercentage, &crouchSpeedPercentage, &strafeSpeedPercentage, &zoomSpeedPercentage})
        *share = clamp01(*share);
}

void FPSRigidBodyWalker::onStep()
{
    const bool inControl = profile().blood > 0 && !rig.player->restarting;
    if (inControl)
        object().setEuler({0, rig.look->object().euler().y, 0});
    readInput();
    stance.answerRequest();
    sprint.step();
    // The probe stands first so that it runs even while climbing or swimming, which would
    // otherwise cut it short.
    grounded = ground.probe() || climbing || water.swimming;
    if (!grounded)
        air.stepInAir();
    else if (stepOnGround())
        grounded = false;
    water.breathe();
    moveVertically();

    if (inControl) {
        moveHorizontally();
    } else {
        body->freezeRotation = false;
        rig.look->setEnabled(false);
    }
    // Feet grip the ground only to stand: friction would hold a walking or falling player to the walls.
    constexpr float grip = 3;
    capsule->friction = grounded && !moving() && !ground.rayTooSteep ? grip : 0;
}

void FPSRigidBodyWalker::readInput()
{
    MoveR& move = *GamePlayR::move;
    // Asked first and no further than needed, because in the editor it is the asking that sets the stick.
    const float ahead = move.bForward() ? 1 : move.bBack() ? -1 : 0;
    const float sideways = move.bRight() ? 1 : move.bLeft() ? -1 : 0;
    const Vec2 input = rig.player->useAxisInput ? move.leftJoystick->position : Vec2(sideways, ahead);
    // The ground state here is still that of the previous step, because onStep probes only after
    // reading input. A wall stops forward input alone, so the player can back away or sidestep.
    const bool blocked = input.y > 0 && grounded && !climbing && ground.wallAhead();
    inputX = input.x;
    inputY = blocked || profile().blood <= 1 ? 0 : input.y;
}

bool FPSRigidBodyWalker::stepOnGround()
{
    air.land();
    easeSpeed();
    stance.stepHeights();
    // A take-off makes onStep clear the grounded state at once, so friction is already off in the
    // step that jumps.
    return air.stepJump();
}

void FPSRigidBodyWalker::easeSpeed()
{
    if (sprint.canRun)
        speed = moveTowards(speed, sprintSpeed, 12 * Time::delta());
    else
        speed = moveTowards(speed, water.swimming ? water.swimSpeed : walkSpeed, 16 * Time::delta());

    // Each share moves by at most 1 a second, so slowing to 0.6 takes 0.4 seconds. The shares are
    // multiplied together later, so crouching and zooming at once slow the player more than either
    // does alone.
    const auto ease = [](float& share, bool applies, float percentage) {
        share = moveTowards(share, applies ? percentage : 1, Time::delta());
    };
    ease(zoomSpeedAmt, zoomSpeed, zoomSpeedPercentage);
    ease(crouchSpeedAmt, stance.lowerThan(1), crouchSpeedPercentage);
    ease(speedAmtY, inputY < 0, backwardSpeedPercentage);
    ease(speedAmtX, inputX != 0 && inputY == 0, strafeSpeedPercentage);
}

float FPSRigidBodyWalker::speedAlongView(float topSpeed) const
{
    // The added 1 keeps a level gaze moving upwards. With a top speed of 4, half of
    // pitchForTopSpeed gives 3, and the limit of 4 is reached at three quarters.
    return std::clamp(topSpeed * rig.look->inputY / pitchForTopSpeed + 1, -topSpeed, topSpeed);
}

float FPSRigidBodyWalker::ladderSpeed() const
{
    // Forward and back alike climb the way the player looks.
    if (inputY != 0)
        return 2 * speedAlongView(climbSpeed);
    const PlayUI& hud = *PlayUI::playUIScript;
    return climbSpeed * (hud.bJump ? 0.75f : hud.bCrouch ? -0.75f : 0);
}

void FPSRigidBodyWalker::setVerticalSpeed(float metresPerSecond)
{
    body->setVelocity(flattened(body->velocity()) + Axis::up * metresPerSecond);
}

void FPSRigidBodyWalker::moveVertically()
{
    // On a ladder or in water the vertical speed is set outright, so gravity must be off. A jump
    // in progress is left alone there, or its take-off speed would be overwritten in the same
    // step.
    body->useGravity = !climbing && !water.swimming;
    if (body->useGravity)
        body->addForce(-Axis::up * float(gravity) * body->mass);
    else if (!air.jumping)
        setVerticalSpeed(climbing ? ladderSpeed() : (inputY != 0 ? water.strokeSpeed() : 0) + water.drift());
}

void FPSRigidBodyWalker::moveHorizontally()
{
    constexpr float steeringTimeInAir = 0.3f;
    constexpr float slideSpeed = 2;
    // Below one point of health the player can no more than turn, look and fire.
    if (profile().blood < 1)
        return;
    // Steering lasts 0.3 seconds after leaving the ground; then the body keeps its course. Both a
    // jump and the start of a fall set that time.
    if (!grounded && Time::now() > air.airTime + steeringTimeInAir)
        return;
    if (ground.rayTooSteep && ground.capsuleTooSteep && !climbing && !water.swimming) {
        body->addForce(-Axis::up * slideSpeed, ForceMode::VelocityChange);
        return;
    }
    // Full input on both axes has a length of about 1.414; the factor brings it back to 1, so a
    // diagonal is no faster than a straight line.
    const float limitStrafeSpeed = inputX != 0 && inputY != 0 ? 0.7071f : 1;
    const Vec3 moveDirection = object().rotation() * Vec3(inputX, 0, inputY) * limitStrafeSpeed;
    const Vec3 wanted = moveDirection * speed * speedAmtX * speedAmtY * crouchSpeedAmt * zoomSpeedAmt;
    const float most = float(maxVelocityChange);
    // Pushes by the difference between wanted and present velocity, so releasing the stick brakes
    // as well. The limit holds for each axis: with a limit of 5, a lack of 8 is closed by 5 in
    // this step.
    body->addForce(glm::clamp(flattened(wanted - body->velocity()), -most, most), ForceMode::VelocityChange);
}

void FPSRigidBodyWalker::CalculateFallingDamage(float fallDistance)
{
    rig.player->ApplyDamage(2 * fallDistance);
}

} // namespace kf
