#pragma once

#include "game/services/Action.h"
#include "game/services/kit/GameKw.h"

namespace kf {

/// The screens' door to the publisher's kit.
class GameManager {
public:
    static void SetTestMode(bool bTest) { bTestMode = bTest; }
    /// In the editor and in test mode nothing calls the phone's side, and actions run at once.
    static bool editorOrTestMode();

    static void SetGameState(GameStateKw gs) { GameKw::gameState = gs; }
    static void GameStart();
    /// Each reports a phase, shows an interstitial, and then runs `action`.
    static void LoadGame(Action action);
    static void GamePause(Action action);
    static void GameOver(Action action);
    static void BackMenu(Action action);
    static void ExitGame(Action action);
    /// Opens the maker's page first.
    static void MoreGame(Action action);

    static void RateGame();
    static void ShareOther();
    static void OpenDownload(const std::string& pName);
    static void ShowLeaderboardsRequested();
    static void ShowAchievementsRequested();
    static void submitScore(const std::string& lbItem, int score);
    static void unlockAchievement(const std::string& amItem);
    /// The kit's consent dialog in the European Economic Area, the privacy page elsewhere.
    static void OpenPrivateURL();

private:
    friend class GameStatics;

    static inline bool bTestMode = false;
};

} // namespace kf
