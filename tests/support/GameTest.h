#pragma once

#include "engine/scene/Scenes.h"
#include "game/core/GameR.h"
#include "game/core/PlayerR.h"
#include "game/core/campaign/MapManagerR.h"
#include "game/core/campaign/ModeManagerR.h"
#include "playtest/Playtest.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

#include <algorithm>

namespace kf {

/// The whole game, as the playtest program runs it, on a fresh profile. A step that cannot be done throws, which fails
/// the test.
class GameTest : public EngineTest {
protected:
    /// Starts the game with these flags and runs the menu's first frame.
    void launch(std::vector<std::string> flags = {})
    {
        flags.insert(flags.end(), {"--data-dir", data.path});
        game.emplace(desktop::Options::parse(desktop::Program::Playtest, flags).value());
    }

    /// Goes straight into a match, past the menus; without ads unless the game was launched before. The level to play
    /// is the mode manager's `curSelectLevel`.
    void enterMatch(GameMode mode = GameMode::SniperMode, int map = 2)
    {
        if (!game)
            launch({"--ads", "off"});
        GameR::modeManager->curMode = mode;
        GameR::mapManager->curMapIndex = map;
        Scenes::load(GameR::mapManager->curSceneName());
        frames(1);
    }

    /// Waits for the button to come within reach, taps it, and lets what it opens settle.
    void tap(std::string_view button)
    {
        runUntil([&] { return reachable(button); }, 5);
        game->tap(button);
        seconds(0.3f);
    }

    void tapAll(std::initializer_list<std::string_view> buttons)
    {
        for (const std::string_view button : buttons)
            tap(button);
    }

    /// Sits through the video that is up, and returns to the game.
    void watchVideo()
    {
        ASSERT_EQ(game->state().overlay, "rewarded");
        seconds(desktop::Overlay::videoSeconds + 0.1f);
        tap("HostClose");
    }

    bool reachable(std::string_view button) const { return game->locate(button).has_value(); }

    /// Some label on show holds this text.
    bool shows(std::string_view text) const
    {
        return std::ranges::any_of(game->state().labels,
                                   [&](const std::string& label) { return label.find(text) != label.npos; });
    }

    void runFrame() override { game ? game->step() : EngineTest::runFrame(); }

    TempFolder data;
    std::optional<playtest::Playtest> game;
};

} // namespace kf
