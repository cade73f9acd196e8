/*
 * Turns a button's presses and releases into an on/off state, as a switch, while held, or both.
 */
#include "game/player/body/PressToggle.h"

#include "engine/scene/Time.h"

namespace kf {

void PressToggle::step(bool pressed, PressMode mode, bool& state)
{
    constexpr float longestTap = 0.4f;
    if (pressed && !wasPressed) {
        pressTime = Time::now();
        state = !state;
    } else if (!pressed && wasPressed) {
        // The limit shrinks with the time scale: 0.4 s at normal speed, 0.2 s at half. In the mode
        // both, a release after 0.3 s at normal speed keeps the state, and one after 0.5 s ends
        // it.
        const bool wasTap = Time::now() - pressTime <= longestTap * Time::scale();
        if (mode == PressMode::hold || (mode == PressMode::both && !wasTap))
            state = false;
    }
    wasPressed = pressed;
}

} // namespace kf
