/*
 * Decides what the menu scene opens with and carries out the main menu's buttons. The first start
 * shows the loading screen, and later ones go straight to the store with a gun offer shortly
 * after. Screens that replace the menu are opened by hiding it first and letting the store set the
 * new state. Leaving the game runs through the exit dialog, with or without an ad before it.
 */
#include "game/ui/menu/store/Menu.h"

#include "engine/math/Random.h"
#include "engine/platform/Log.h"
#include "game/core/GameR.h"
#include "game/core/loading/Loading.h"
#include "game/services/Publisher.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/kit/GameManager.h"
#include "game/ui/framework/BtnClick.h"
#include "game/ui/menu/dialogs/DefenseUI.h"
#include "game/ui/menu/dialogs/WpRecommend.h"
#include "game/ui/menu/store/Exit.h"
#include "game/ui/menu/store/GuideMenu.h"
#include "game/ui/menu/store/Store.h"

namespace kf {

namespace {

constexpr float offerDelay = 0.2f;

}

Menu::Menu()
{
    BtnClick::route(GameState::MENU, *this, [this] { MenuBtnResponse(); });
}

void Menu::onStart()
{
    menuScript = this;
    GameR::SetGameState(GameState::MENU);
    // The state is MENU already, but the menu itself stays hidden while the loading screen or the
    // store is up.
    ShowMenu(false);
    if (bStarted)
        welcomeBack();
    else
        Loading::loadScript->ShowLoading(true);
    // Set only after the branch that tests it. The flag is static, so it outlives this object when
    // the scene is loaded again.
    bStarted = true;
}

void Menu::welcomeBack()
{
    // The store opens on the maps or on the weapons, picked at random.
    Store::storeScript->ShowStore(true, Random::integer(0, 2) == 0 ? GameState::MAP : GameState::WEAPON);
    // The offer waits a moment, and the state is tested when the delay ends, since the player can
    // have pressed on by then.
    after(offerDelay, [] {
        // Behind the loading screen the offer could not be seen, only heard.
        if (GameR::gameState != GameState::LOADINGTOPLAY)
            ShowWpReco();
    });
}

void Menu::ShowMenu(bool show)
{
    if (show)
        GameR::SetGameState(GameState::MENU);
    menuObj->setActive(show);
}

void Menu::MenuBtnResponse()
{
    const std::string& name = BtnClick::btnname;
    if (name == "Play")
        play();
    else if (name == "Rate")
        GameManager::RateGame();
    else if (name == "Share")
        GameManager::ShareOther();
    else if (name == "Set")
        openSettings();
    else if (name == "Exit")
        DelayOpenExitDialog2();
    else if (name == "More")
        GameManager::MoreGame(ShowMoreGames);
    else if (name == "Game1")
        GameManager::OpenDownload(Publisher::settings().promotedPackage);
    else if (name == "GetFreeCoins")
        AdsManager::ShowRewardAds(RewardItem::FreeCoins, nameOf(RewardItem::Default));
    else if (name == "Private")
        GameManager::OpenPrivateURL();
    else if (name == "MoreGun")
        ShowWpReco();
}

// The store is opened first because the tutorial lies over it. Until the tutorial was finished,
// every "Play" begins it again at its first hint, guide 1 and index 0.
void Menu::play()
{
    ShowStore();
    if (!GuideMenu::guideMenuScript->GuidedMenu())
        GuideMenu::guideMenuScript->Show(true, 1, 0);
}

void Menu::ShowStore()
{
    ShowMenu(false);
    Store::storeScript->ShowStore(true, GameState::MAP);
}

void Menu::openSettings()
{
    ShowMenu(false);
    Store::storeScript->ShowStore(true, GameState::SET);
}

void Menu::ShowWpReco()
{
    WpRecommend::wpRecommendScript->Show(true, GUNS::NULL_);
}

void Menu::ShowMoreGames()
{
    AdsManager::ShowAdsKw();
}

void Menu::DelayOpenExitDialog()
{
    Log::info("DelayOpenExitDialog");
    // The callback runs after the ad, when this menu may be gone. It therefore holds a Ref and
    // tests it instead of using a bare pointer.
    AdsManager::ShowFullAds(
        [menu = Ref<Menu>(this)] {
            if (menu)
                menu->DelayOpenExitDialog2();
        },
        true);
}

void Menu::DelayOpenExitDialog2()
{
    // Both ways of leaving end here, so a second request must not show another ad over a dialog
    // that is already open.
    if (GameR::gameState == GameState::EXIT)
        return;
    exitObj->setActive(false);
    AdsManager::ShowAdsExitKw();
    Exit::exitScript->ShowExit(true, true);
}

void Menu::ShowPopDelay()
{
    // A result of 1 is the lost match; any other value leads to the gun offer.
    if (DefenseUI::result == 1)
        DefenseUI::defenseUIScript->Show(true);
    else
        ShowWpReco();
}

} // namespace kf
