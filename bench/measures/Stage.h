#pragma once

#include "game/core/campaign/GameMode.h"
#include "playtest/Playtest.h"

namespace kf::bench {

/// The real game, with sound, set up for measuring. The game's statics allow one to a process.
class Stage {
public:
    enum class Picture { None, InAWindow };

    Stage(const std::string& dataFolder, Picture picture);
    ~Stage();

    playtest::Playtest game;

    /// From the main menu to the store, past its tutorial.
    void openStore();
    /// Makes the next match one of this mode on this map, with more enemies than a measure can use up.
    void choose(GameMode mode, int map);
    /// Taps the button, and returns when the scene that it loads has been drawn once.
    void loadBy(std::string_view button);
    /// Loads the chosen match, past the menus.
    void enterMatch();
    /// Adds gunmen to the wave of a competitive match until `count` are alive.
    void reinforce(int count);
    /// Keeps the player alive and armed, so that a fight lasts as long as it is measured.
    void sustainPlayer();
};

} // namespace kf::bench
