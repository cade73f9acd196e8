#include "game/ui/menu/missions/MenuFps1.h"

#include "game/core/GameR.h"
#include "game/core/PlayerR.h"
#include "game/services/kit/GameManager.h"
#include "game/ui/menu/missions/ExitFps1.h"
#include "game/ui/menu/missions/MissionsClick.h"
#include "game/ui/menu/missions/StoreFps1.h"

namespace kf {

namespace {

/// The menu's own ways into the store; the store's other buttons are not the menu's.
bool isStoreButton(std::string_view name)
{
    return name == "PlayBtn" || name == "ShopBtn" || name == "SettingBtn";
}

} // namespace

void MenuFps1::onCreate()
{
    profile().setBlood(PlayerR::fullBlood);
    menuScript = this;
    ShowMenu();
    if (std::exchange(bStarted, true))
        after("ShowAdsDelay", adsDelaySeconds, ShowAdsDelay);
}

void MenuFps1::ShowMenu()
{
    GameR::SetGameState(GameState::MENU);
    menuFps1->setActive(true);
}

void MenuFps1::OnClick()
{
    answerClick([this](const std::string& name) {
        respond(name);
        return Click::Audible;
    });
}

void MenuFps1::respond(std::string_view name)
{
    if (name == "ExitBtn")
        GameManager::ExitGame(DelayOpenExitDialog);
    else if (name == "ShareBtn")
        GameManager::ShareOther();
    else if (name == "RateBtn")
        GameManager::RateGame();
    else if (isStoreButton(name) && StoreFps1::storeScript->openPage(name == "PlayBtn" ? "LevelBtn" : name))
        menuFps1->setActive(false);
}

void MenuFps1::DelayOpenExitDialog()
{
    // The player may have moved on while the ad was awaited.
    if (GameR::gameState == GameState::MENU)
        ExitFps1::exitScript->ShowExit();
}

} // namespace kf
