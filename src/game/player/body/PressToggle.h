#pragma once

namespace kf {

/// What a button does to the state that it controls. With `both`, a tap toggles it and a long press holds it.
enum class PressMode { hold, toggle, both };

/// Turns the presses of a button into a state, such as aiming or sprinting.
class PressToggle {
public:
    /// Once in every physics step.
    void step(bool pressed, PressMode mode, bool& state);

private:
    bool wasPressed = false;
    float pressTime = 0;
};

} // namespace kf
