/*
 * Gives the menu tests shared steps: set coins, check coins, check which match began, and leave it
 * by the pause or by the result screen. Both ways out wait for the menu scene, then run two more
 * frames.
 */
#pragma once

#include "game/core/catalog/PropManagerR.h"
#include "game/core/catalog/WeaponManagerR.h"
#include "game/ui/match/OverUI.h"
#include "support/GameTest.h"

namespace kf {

/// The game on one of its screen sets.
class MenuSetTest : public GameTest {
protected:
    void setCoins(int coins)
    {
        profile().setCoins(coins);
        GameR::refreshMenuCoins();
    }

    /// The profile has this many coins, and the screen says so.
    void expectCoins(int coins) const
    {
        EXPECT_EQ(profile().getCoins(), coins);
        EXPECT_EQ(std::ranges::count(game->state().labels, std::to_string(coins)), 1) << "coins on show";
    }

    void expectMatch(std::string_view scene, GameMode mode)
    {
        // The enemies spawn after the scene is up, so scene and mode are read once at least one
        // enemy exists.
        ASSERT_TRUE(runUntil([&] { return !GameR::inMenuScene() && game->state().enemies > 0; }, 10));
        EXPECT_EQ(game->state().scene, scene);
        EXPECT_EQ(GameR::modeManager->curMode, mode);
    }

    void leaveMatch()
    {
        tapAll({"Pause", "Exit"});
        ASSERT_TRUE(runUntil(GameR::inMenuScene, 10));
        frames(2);
    }

    void leaveByResultScreen(bool win)
    {
        OverUI::EndMatch(win, 0);
        // A rate dialog may cover the result and must be closed before MenuBtn can be tapped.
        if (GameR::gameState == GameState::RATE)
            tap("Close");
        tap("MenuBtn");
        ASSERT_TRUE(runUntil(GameR::inMenuScene, 10));
        frames(2);
    }

    static WeaponR& gun(GUNS index) { return GameR::weaponManager->weapon(index); }
};

} // namespace kf
