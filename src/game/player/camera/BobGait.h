/*
 * Declares the part that tunes both head bobs, with a set of targets for each way of moving.
 */
#pragma once

#include "game/player/PlayerPart.h"

namespace kf {

class HorizontalBob;
class VerticalBob;

/// Sets the head bob to suit the way the player moves.
class BobGait : public PlayerPart {
public:
    // The speed is that of the vertical wave, in radians a second. A default Style means no bob at
    // all.
    struct Style {
        float horizontal = 0, vertical = 0, pitch = 0, roll = 0, speed = 0;
    };

    Ref<HorizontalBob> horizontal;
    Ref<VerticalBob> vertical;
    Style walk{0.11f, 0.075f, 0.0175f, 0.01f, 12};
    Style crouch{0.11f, 0.075f, 0.025f, 0.055f, 8};
    Style zoom{0.016f, 0.0075f, 0.001f, 0.008f, 8};
    Style sprint{0.135f, 0.16f, 0.12f, 0.075f, 19};

private:
    void onFrame() override;
    Style wanted() const;
    // Both rates are the most that an amount may change in a second.
    void approach(const Style& style, float offsetRate, float angleRate);
};

} // namespace kf
