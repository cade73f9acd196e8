#pragma once

#include "engine/math/Math.h"

#include <optional>
#include <string_view>

namespace kf::playtest {

/// The bot's only way into the game: one finger each for the view, the joystick, the fire button and other buttons.
class Fingers {
public:
    ~Fingers() { liftAll(); }

    /// Ends the last frame's tap.
    void beginFrame();
    void liftAll();

    /// Degrees to the right and upwards.
    void turnView(Vec2 angles);
    /// Each axis from -1 to 1; zero lets go.
    void pushStick(Vec2 tilt);
    void holdFire(bool held);
    bool firing() const { return trigger.down; }
    /// Does nothing if the last tap was only a moment ago, or the button is out of reach.
    void tap(std::string_view button);

private:
    struct Finger {
        void press(std::optional<Vec2> pixel);
        void lift();

        int id = 0;
        bool down = false;
    };

    Finger look{21};
    Finger stick{22};
    Finger trigger{23};
    Finger tapper{24};
    /// Where the fire button and the stick's centre were found.
    std::optional<Vec2> fireButton;
    Vec2 stickCentre{0};
    int framesUntilTap = 0;
};

} // namespace kf::playtest
