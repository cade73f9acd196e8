#pragma once

#include "engine/input/Input.h"

#include <array>

namespace kf {

/// The keys that the player's components answer by themselves. A phone has none bound.
struct KeyBindings {
    Key sprint = Key::None;
    Key reload = Key::None;
    Key fireMode = Key::None;
    Key holsterWeapon = Key::None;
    Key selectNextWeapon = Key::None;
    Key selectPreviousWeapon = Key::None;
    /// For the slots from 1 up.
    std::array<Key, 6> selectWeapon{};
    bool wheelSelectsWeapon = false;
    Key dropWeapon = Key::None;
    Key use = Key::None;
    Key enterBulletTime = Key::None;
    Key restartScene = Key::None;
    Key pauseGame = Key::None;
};

} // namespace kf
