#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace kf {

class CharacterController;
class Object;

/// How the older controller walks, jumps and crouches, and how its gun bobs meanwhile.
class OlderLegs {
public:
    float normalMoveSpeed = 6;
    float squatMoveSpeed = 2.5f;

    /// `body` rides on the object tagged "PlayerObj", whose character controller does the moving.
    void attach(Ref<Object> body, Ref<Object> gun);
    /// One frame; nothing before `attach`.
    void update();

    void Jump();
    /// Crouch, and stand up.
    void DoHide();
    void DoNoHide();

protected:
    Ref<CharacterController> controller;

private:
    void riseOrFall();
    void walk(Vec2 stick);
    void bobGun(float distance);

    Ref<Object> playerController;
    Ref<Object> gunObject;
    /// The standing body's height above the controller.
    float ccHeight = 0;
    bool bSquat = false;
    bool bJump = false;
    float beginDoJump = 0;
    /// The gun's forward offset, and the speed at which it changes.
    float moveArmDistance = 0;
    float stepD = 0.04f;
};

} // namespace kf
