#pragma once

#include "engine/math/Math.h"
#include "game/player/PlayerPart.h"

namespace kf {

/// One axis of the head bob: a wave that runs while the player walks.
class Bob : public PlayerPart {
public:
    /// Radians a second at full speed, and metres.
    float bobbingSpeed = 0;
    float bobbingAmount = 0;

    /// Where the wave stands, from -1 to 1, and the offset that it last asked for.
    float waveslice = 0;
    float translateChange = 0;

protected:
    /// How strongly the player walks, from 0 to 1.
    float totalAxes() const;
    /// Runs the wave for a frame. Tells whether it came round.
    bool advance();
    /// The offset as the camera gets it, easing towards `target`.
    float damp(float target);

    float dampOrg = 0;

private:
    float timer = 0;
    float dampVelocity = 0;
};

class HorizontalBob : public Bob {
    void onFrame() override;
};

/// Also pitches and rolls the view, sounds the footsteps, and breathes while the player stands.
class VerticalBob : public Bob {
public:
    float pitchingAmount = 0;
    float rollingAmount = 0;

private:
    void onFrame() override;
    float idleYBob() const;
    void rock();

    float timerRoll = 0;
    Vec3 anglesVelocity{0};
};

} // namespace kf
