#pragma once

#include "engine/audio/Audio.h"
#include "game/player/movement/WalkerPart.h"

namespace kf {

/// Jumping, falling and landing.
class Airborne : public WalkerPart {
public:
    using WalkerPart::WalkerPart;

    /// The height that a jump would reach under the walker's extra gravity alone.
    float jumpSpeed = 3;
    /// Seconds after a landing in which there is no jump.
    float antiBunnyHopFactor = 0.35f;
    float fallingDamageThreshold = 5.5f;
    AudioClip jumpfx;

    bool jumping = false;
    /// A jump request would be heard.
    bool jumpBtn = true;
    float fallingDistance = 0;
    /// When the player last left the ground, and last landed.
    float airTime = 0;
    float landStartTime = 0;

    /// In a jump, or in a fall that is more than a step down.
    bool inFlight() const { return jumping || fallingDistance >= 1.25f; }

    void stepInAir();
    void land();
    /// On the ground: ends the last jump and begins the next. Tells whether the player took off.
    bool stepJump();

private:
    bool mayJump() const;
    void endJump();
    void showLanding();

    bool falling = false;
    float fallStartLevel = 0;
    float jumpTimer = 0;
};

} // namespace kf
