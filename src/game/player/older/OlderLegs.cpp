/*
 * Moves the older player by its character controller, in one `update` per frame after `attach` has
 * supplied the objects. Jumping and falling come first, then the stick decides between standing
 * and walking. `Jump`, `DoHide` and `DoNoHide` only change state that the next `update` reads,
 * apart from the body's height and the stored speed. The gun's bob runs along with walking and is
 * taken back when the player stands.
 */
#include "game/player/older/OlderLegs.h"

#include "engine/physics/CharacterController.h"
#include "engine/platform/Application.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "game/core/GamePlayR.h"
#include "game/core/PlayerR.h"
#include "game/core/Tags.h"
#include "game/core/sound/GameSoundResPlayR.h"
#include "game/player/controls/Joystick.h"
#include "game/player/controls/MoveR.h"

#include <algorithm>

namespace kf {

namespace {

Vec2 readStick()
{
    constexpr std::pair<Key, Vec2> editorKeys[] = {
        {Key::W, {0, 0.5f}}, {Key::S, {0, -0.5f}}, {Key::A, {-0.5f, 0}}, {Key::D, {0.5f, 0}}};
    Vec2& stick = GamePlayR::move->leftJoystick->position;
    if (!Application::isEditor)
        return stick;
    // The first held key in the list wins, so W with D walks straight ahead. The push is also
    // written to the joystick itself.
    for (const auto& [key, push] : editorKeys) {
        if (Input::held(key))
            return stick = push;
    }
    return Vec2(0);
}

} // namespace

void OlderLegs::attach(Ref<Object> body, Ref<Object> gun)
{
    playerController = body;
    gunObject = gun;
    controller = Object::findWithTag(Tags::PlayerObj)->get<CharacterController>();
    // Has to be measured while the body stands, because `DoNoHide` restores this height.
    ccHeight = body->position().y - controller->object().position().y;
}

void OlderLegs::update()
{
    constexpr float deadZone = 0.15f;
    if (!controller)
        return;
    // Comes before the stick is read, so that the player also falls while standing still.
    riseOrFall();
    const Vec2 stick = readStick();
    if (std::abs(stick.x) < deadZone && std::abs(stick.y) < deadZone) {
        profile().moveSpeed = 0;
        // Brings the offset back to 0, which also makes the next bob start forwards.
        bobGun(-moveArmDistance);
    } else {
        walk(stick);
    }
}

void OlderLegs::riseOrFall()
{
    constexpr float riseTime = 0.3f, jumpTime = 0.6f, riseSpeed = 7, fallSpeed = 4;
    const float sinceJump = Time::now() - beginDoJump;
    // `bJump` outlasts the rise by 0.3 s, and during that time `Jump` refuses another.
    bJump = bJump && sinceJump <= jumpTime;
    if (bJump && sinceJump <= riseTime)
        controller->move(Axis::up * riseSpeed * Time::delta());
    // This also acts during the rise, leaving about 7 - 4 = 3 m/s in the air, or roughly 0.9 m of
    // height in 0.3 s.
    if (!controller->grounded())
        controller->move(-Axis::up * fallSpeed * Time::delta());
}

void OlderLegs::walk(Vec2 stick)
{
    constexpr float acceleration = 10;
    constexpr float bobReach = 0.015f, longestBobStep = 0.016f;
    const float bobStep = Time::delta() * stepD;
    // At 0.04 m/s, only a frame longer than 0.4 s passes the limit, and its step is cut to 0.015
    // m.
    bobGun(std::abs(bobStep) > longestBobStep ? std::copysign(bobReach, bobStep) : bobStep);
    // The gun turns back here and `bobGun` turns it forward again at 0, so each way takes about
    // 0.375 s.
    if (moveArmDistance >= bobReach)
        stepD = -std::abs(stepD);

    float& speed = profile().moveSpeed;
    // Full speed takes 0.6 s from rest, but crouching cuts a higher speed at once.
    speed = std::min(speed + acceleration * Time::delta(), bSquat ? squatMoveSpeed : normalMoveSpeed);
    // Normalised, so beyond the dead zone the stick sets only the direction: (0, 0.2) walks as
    // fast as (0, 1).
    const Vec3 heading = flattened(playerController->rotation() * normalized({stick.x, 0, stick.y}));
    controller->move(heading * speed * Time::delta());
    if (!bSquat)
        GamePlayR::gameSoundResPlay->footStep();
}

void OlderLegs::bobGun(float distance)
{
    gunObject->setPosition(gunObject->position() + gunObject->forward() * distance);
    moveArmDistance += distance;
    if (moveArmDistance <= 0)
        stepD = std::abs(stepD);
}

void OlderLegs::Jump()
{
    if (bSquat || bJump)
        return;
    bJump = true;
    beginDoJump = Time::now();
}

void OlderLegs::DoHide()
{
    constexpr float crouchDepth = 0.5f;
    bSquat = true;
    // Only the body sinks; the controller that it rides on keeps its place.
    playerController->setPosition(playerController->position() - Axis::up * crouchDepth);
    profile().moveSpeed = squatMoveSpeed;
}

void OlderLegs::DoNoHide()
{
    bSquat = false;
    // The height is set from the controller rather than raised by the crouch's depth, so it is
    // right even if the controller has moved up or down meanwhile.
    playerController->setPosition(flattened(playerController->position())
                                  + Axis::up * (controller->object().position().y + ccHeight));
    profile().moveSpeed = normalMoveSpeed;
}

} // namespace kf
