#pragma once

#include "game/player/movement/WalkerPart.h"

namespace kf {

/// Standing and crouching: the heights of the capsule and the eyes.
class Stance : public WalkerPart {
public:
    using WalkerPart::WalkerPart;

    /// Metres added to the body's height.
    float playerHeightMod = 0;
    float crouchHeightPercentage = 0.5f;

    bool crouched = false;
    /// The eyes' height above the middle of the body.
    float midPos = 0.9f;

    float standingCapsuleheight() const { return playerHeightMod + 2.2f; }
    float standingCamHeight() const { return standingCapsuleheight() * 0.42f; }
    /// Crouched, or with the eyes still below this share of their standing height.
    bool lowerThan(float share) const { return crouched || midPos < standingCamHeight() * share; }

    void start();
    /// Once in each physics step, which is as long as a request lasts.
    void answerRequest();
    /// Tells whether there was room.
    bool tryToStand();
    void stepHeights();
};

} // namespace kf
