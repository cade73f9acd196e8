#pragma once

#include "game/services/Publisher.h"

namespace kf {

enum class GameStateKw { NONE, MENU, EXIT, PAUSE, GAMEPLAY, GAMEOVER, MORE };

/// What the publisher's kit knows of the game.
struct GameKw {
    /// The phase last reported.
    static inline GameStateKw gameState = GameStateKw::MENU;

    static const std::string& packageName() { return Publisher::settings().packageName; }
};

} // namespace kf
