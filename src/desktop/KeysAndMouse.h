#pragma once

#include "engine/input/Input.h"

#include <bitset>

namespace kf::desktop {

class Host;

/// Turns keys and mouse into the touches that the game expects. In menus the mouse is a finger. In play it is captured:
/// one finger rests in the middle of the screen and slides with it, one holds the joystick, and others press the
/// display's buttons.
class KeysAndMouse {
public:
    explicit KeysAndMouse(Host& host) : host(host) { }

    void key(Key key, bool down);
    /// `position` is in the game's screen pixels, `movement` in the mouse's own counts, both with y up.
    void mouseMoved(Vec2 position, Vec2 movement);
    void wheel(float notches);

    /// Before each frame: takes or frees the mouse as play starts and stops.
    void update();
    /// Forgets what is held, for a window that has lost the focus.
    void letGo();
    bool captured() const { return playScene != 0; }

private:
    void beginPlay();
    void endPlay();
    void keyInPlay(Key key, bool down);
    void steer();

    Host& host;
    std::bitset<std::size_t(Key::Count)> held;
    Vec2 pointer{0};
    /// The mouse is down as a finger.
    bool touching = false;
    /// The activation of the scene that the fingers of play lie on; 0 in menus.
    int playScene = 0;
};

} // namespace kf::desktop
