/*
 * Switches between the store's pages and passes button presses on to them. A page opens through
 * the private show(), which activates it alone, marks its tab, sets the game state and refreshes
 * the coins; the page then fills in its own contents. A press is first tried as a tab button, then
 * as one of the store's own buttons, and last goes to the armory or the missions page, depending
 * on the page shown.
 */
#include "game/ui/menu/missions/StoreFps1.h"

#include "engine/platform/Application.h"
#include "engine/platform/Text.h"
#include "engine/widgets/Label.h"
#include "game/core/GameR.h"
#include "game/core/Messages.h"
#include "game/core/PlayerR.h"
#include "game/core/campaign/ModeManagerR.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/framework/LookSliders.h"
#include "game/ui/menu/common/MenuActions.h"
#include "game/ui/menu/dialogs/Parts.h"
#include "game/ui/menu/missions/LevelInfoFps1.h"
#include "game/ui/menu/missions/MenuFps1.h"

namespace kf {

StoreFps1::StoreFps1()
{
    // Coins can change outside this store, so the counter also follows the message and not just
    // the opening of a page.
    listen(Messages::RefreshCoins, [this] { updateStoreFps1(); });
}

void StoreFps1::onCreate()
{
    storeScript = this;
    HideAll();
}

void StoreFps1::HideAll()
{
    storeFps1->setActive(false);
    for (const Ref<Object>& page : pages)
        page->setActive(false);
}

void StoreFps1::show(Page page, GameState state)
{
    storeFps1->setActive(true);
    // Exactly one page ends up active, because the loop also switches off the others.
    for (int i = 0; i < PageCount; ++i)
        pages[i]->setActive(i == page);
    // The page is remembered here because respond() later uses it to decide who gets an unknown
    // button name.
    ShowSelectedTab(shown = page);
    GameR::SetGameState(state);
    updateStoreFps1();
}

void StoreFps1::ShowSelectedTab(int tab)
{
    Parts::selectOnly(selectedTab, tab);
}

void StoreFps1::updateStoreFps1()
{
    coins->text = toText(profile().getCoins());
}

void StoreFps1::ShowLevel(bool bSelectedLevel)
{
    show(Missions, GameState::LEVEL);
    missions.show(bSelectedLevel);
}

void StoreFps1::ShowWp()
{
    show(Weapons, GameState::WEAPON);
    armory.show();
}

void StoreFps1::ShowShop()
{
    show(Coins, GameState::SHOP2);
}

void StoreFps1::ShowRank()
{
    // The rankings share the WEAPON state with the weapons page, so only the remembered page tells
    // the two apart.
    show(Rankings, GameState::WEAPON);
    for (int i = 0; i < rankedMaps; ++i) {
        levelModes[i]->text = toText(GameR::modeManager->getBombBreakModeLevel(i));
        hostageModes[i]->text = toText(GameR::modeManager->getHostageRescueModeLevel(i));
        // The result is dropped and the wins are read from CWin on the next line, so this call has
        // to stay ahead of it. Maps count from 1 here and from 0 in the two calls above: row 0
        // asks for map 1.
        profile().getCTJ(i + 1);
        customModes[i]->text = toText(profile().CWin);
    }
}

void StoreFps1::ShowSetting()
{
    show(Settings, GameState::SETTING);
    options.show();
}

bool StoreFps1::openPage(std::string_view button)
{
    if (button == "LevelBtn")
        ShowLevel(false);
    else if (button == "weaponBtn")
        ShowWp();
    else if (button == "ShopBtn" || button == "CoinsBtn")
        ShowShop();
    else if (button == "rankBtn")
        ShowRank();
    else if (button == "SettingBtn")
        ShowSetting();
    else
        return false;
    return true;
}

void StoreFps1::OnClick()
{
    // Tab names are tried first, so a tab's button works the same from every page and its name
    // never reaches respond().
    answerClick([this](const std::string& name) { return openPage(name) ? Click::Audible : respond(name); });
}

Click StoreFps1::respond(const std::string& name)
{
    if (name == "ExitBtn") {
        HideAll();
        MenuFps1::menuScript->ShowMenu();
    } else if (name == "PlayBtn") {
        play();
    } else if (name == "FreeCoinsBtn") {
        return getFreeCoins();
    } else if (name == "Upgrade") {
        options.buyDefense();
    } else {
        // The armory hears only what is pressed on the weapons page; on the other four pages,
        // leftover names go to the missions.
        return shown == Weapons ? armory.respond(name) : missions.respond(name);
    }
    return Click::Audible;
}

Click StoreFps1::getFreeCoins()
{
    constexpr int editorCoins = 10'000'000;
    // Outside the editor nothing is credited here; the call only asks for the rewarded ad.
    if (!Application::isEditor) {
        AdsManager::ShowRewardAds(RewardItem::FreeCoins);
        return Click::Audible;
    }
    profile().addCoins(editorCoins);
    updateStoreFps1();
    return Click::Silent;
}

void StoreFps1::play()
{
    // Hostage rescue shows its level info first; the other modes save the look settings and start
    // at once.
    if (GameR::modeManager->curMode == GameMode::HostageRescue)
        LevelInfoFps1::levelInfoFps1->ShowLevelInfo(true);
    else
        ShowProgressUI();
}

void StoreFps1::ShowProgressUI()
{
    LookSliders::save();
    MenuActions::startMatch();
}

} // namespace kf
