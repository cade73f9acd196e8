#pragma once

#include "game/core/Order.h"
#include "game/player/PlayerPart.h"
#include "game/player/movement/Airborne.h"
#include "game/player/movement/Footing.h"
#include "game/player/movement/Sprint.h"
#include "game/player/movement/Stance.h"
#include "game/player/movement/Swimming.h"

namespace kf {

class CapsuleCollider;

/// Moves the player: a rigid capsule whose velocity is steered in each physics step by the joystick and by the
/// display's jump and crouch requests.
class FPSRigidBodyWalker : public PlayerPart {
public:
    float walkSpeed = 4;
    float sprintSpeed = 9;
    /// The stick forward or back climbs at up to twice this.
    float climbSpeed = 4;
    /// What is left of the speed when moving so. The shares multiply.
    float backwardSpeedPercentage = 0.6f;
    float crouchSpeedPercentage = 0.55f;
    float strafeSpeedPercentage = 0.8f;
    float zoomSpeedPercentage = 0.6f;
    /// On top of the world's, in metres a second squared.
    int gravity = 15;
    /// Metres a second in one step.
    int maxVelocityChange = 5;
    bool lowerGunForClimb = true;
    /// What the probes for ground, walls and head-room see.
    LayerMask clipMask = 0;

    Stance stance{*this};
    Sprint sprint{*this};
    Airborne air{*this};
    Swimming water{*this};
    Footing ground{*this};

    Ref<RigidBody> body;
    Ref<CapsuleCollider> capsule;
    /// To the right and ahead, from -1 to 1.
    float inputX = 0;
    float inputY = 0;
    /// Also true on a ladder and when swimming.
    bool grounded = false;
    bool climbing = false;
    bool noClimbingSfx = false;
    /// The player walks slowly, to aim.
    bool zoomSpeed = false;

    FPSRigidBodyWalker();

    bool moving() const { return inputX != 0 || inputY != 0; }
    bool pushingAhead() const { return inputY > 0.1f; }
    bool gunLowered() const { return climbing && lowerGunForClimb; }
    /// Looking this many degrees up or down climbs or swims at the top speed.
    static constexpr float pitchForTopSpeed = 48;
    /// The vertical speed of climbing or swimming along the view.
    float speedAlongView(float topSpeed) const;
    void setVerticalSpeed(float metresPerSecond);
    void CalculateFallingDamage(float fallDistance);
    void TrackCollision(const Collision& col) { ground.TrackCollision(col); }

private:
    int order() const override { return Order::FPSRigidBodyWalker; }
    void onCreate() override;
    void onStep() override;

    void readInput();
    /// Tells whether the player took off.
    bool stepOnGround();
    void easeSpeed();
    float ladderSpeed() const;
    void moveVertically();
    void moveHorizontally();

    float speed = 0;
    /// The four shares as they stand, each easing between 1 and its percentage.
    float speedAmtY = 1;
    float crouchSpeedAmt = 1;
    float speedAmtX = 1;
    float zoomSpeedAmt = 1;
};

} // namespace kf
