#pragma once

#include "engine/audio/Audio.h"
#include "game/player/movement/WalkerPart.h"

namespace kf {

/// Moving up and down in water, and holding the breath there. A `WaterZone` tells it how deep the player is.
class Swimming : public WalkerPart {
public:
    using WalkerPart::WalkerPart;

    float swimSpeed = 4;
    /// Seconds under water before it hurts.
    float holdBreathDuration = 15;
    AudioClip gasp;

    /// From shallow to deep: wet feet, afloat, up to the chin, eyes under.
    bool inWater = false;
    bool swimming = false;
    bool belowWater = false;
    bool holdingBreath = false;
    bool drowning = false;
    bool canWaterJump = true;

    /// The surface is `depth` metres above the middle of the body.
    void submerge(float depth);
    void leave();

    /// The vertical speed of a stroke along the view.
    float strokeSpeed() const;
    /// The vertical speed that comes on top: the plunge, rising or diving on request, or slow sinking.
    float drift();
    void breathe();

private:
    bool bottomInReach() const;

    float swimmingVerticalSpeed = 0;
    float swimStartTime = 0;
    float diveStartTime = 0;
    float drownStartTime = 0;
};

} // namespace kf
