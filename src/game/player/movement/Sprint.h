#pragma once

#include "engine/audio/Audio.h"
#include "game/player/body/PressToggle.h"
#include "game/player/movement/WalkerPart.h"

namespace kf {

/// Running by the sprint key, for as long as the stamina lasts.
class Sprint : public WalkerPart {
public:
    using WalkerPart::WalkerPart;
    using sprintType = PressMode;

    sprintType sprintMode = sprintType::both;
    bool limitedSprint = true;
    /// Seconds of running.
    float staminaForSprint = 5;
    AudioClip catchBreath;

    /// The key asks for it, and the player does run in this step.
    bool sprintActive = false;
    bool canRun = false;
    /// Ends the sprint in the next step.
    bool cancelSprint = false;
    float sprintStopTime = 0;

    void step();

private:
    bool isInterrupted() const;
    bool isAble() const;
    void spendStamina();

    PressToggle key;
    float staminaSpent = 0;
};

} // namespace kf
