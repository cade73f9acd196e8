#pragma once

#include "engine/audio/Audio.h"
#include "game/player/PlayerPart.h"

namespace kf {

/// Brings a running clock back to normal speed, and answers the pause and slow-motion keys.
class TimeControl : public PlayerPart {
public:
    float bulletTimeSpeed = 0.35f;
    AudioClip enterBulletTimeFx, exitBulletTimeFx;

    bool bulletTimeActive = false;

private:
    void onStart() override;
    void onFrame() override;
    void answerKeys();

    /// The time scale that the pause key found.
    float pausedTime = 0;
};

} // namespace kf
