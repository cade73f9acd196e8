/*
 * Runs the tabbed store of the menu: it switches the panels, draws the header, the map tab and the
 * settings tab, and starts the loading of a match. A press goes first to `StoreBtnResponse`, which
 * knows the tab, play, back and service buttons, and then to the handler of the tab it was routed
 * to. `GameR::gameState` ties this together: a tab sets it on opening, the back key is answered by
 * it, and `onFrame` redraws when it changes.
 */
#include "game/ui/menu/store/Store.h"

#include "engine/input/Input.h"
#include "engine/platform/Text.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "game/core/GameR.h"
#include "game/core/Messages.h"
#include "game/core/PlayerR.h"
#include "game/core/campaign/MapManagerR.h"
#include "game/core/campaign/ModeManagerR.h"
#include "game/core/catalog/PropManagerR.h"
#include "game/core/loading/LoadingBar.h"
#include "game/core/loading/LoadingToPlay.h"
#include "game/core/text/StringKw.h"
#include "game/services/Publisher.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/kit/GameManager.h"
#include "game/ui/framework/BtnClick.h"
#include "game/ui/framework/LookSliders.h"
#include "game/ui/menu/dialogs/DefenseUI.h"
#include "game/ui/menu/dialogs/Parts.h"
#include "game/ui/menu/dialogs/ShopZZ.h"
#include "game/ui/menu/dialogs/StartGift.h"
#include "game/ui/menu/store/LevelS.h"
#include "game/ui/menu/store/MapDlg.h"
#include "game/ui/menu/store/Menu.h"

#include <fmt/core.h>

#include <utility>

namespace kf {

namespace {

/// Getting past this level on any map earns the achievement.
constexpr int achievementLevel = 4;

// The shop tab has no entry, so the name "Shop" falls through to `answerService`, which opens a
// dialog and switches no tab.
constexpr std::pair<std::string_view, GameState> tabButtons[] = {{"TabMap", GameState::MAP},
                                                                 {"Weapon", GameState::WEAPON},
                                                                 {"Defense", GameState::DEFENSE},
                                                                 {"Set", GameState::SET}};

int levelReached(int mapIndex)
{
    return GameR::modeManager->getSniperModeLevel(mapIndex);
}

void showAchievements()
{
    // Levels of 2, 5, 1 and 0 give a best of 5, which is above 4 and unlocks; a best of 4 does
    // not. The unlock is requested again each time the achievements are opened.
    int best = 0;
    for (int i = 0; i < Store::mapCount; ++i)
        best = std::max(best, levelReached(i));
    if (best > achievementLevel)
        GameManager::unlockAchievement(Publisher::settings().achievement);
    GameManager::ShowAchievementsRequested();
}

// `number` counts from 1 like the names of the cards, so card 1 reads record 0, while
// `SetCurMapIndex` gets the number unchanged. A locked map is noted as the one to unlock before
// its dialog is shown.
void chooseMap(int number)
{
    MapR& map = GameR::mapManager->GetMapByIndex(number - 1);
    if (map.Active()) {
        GameR::mapManager->SetCurMapIndex(number);
        LevelS::levelScript->ShowLevelS(true);
    } else {
        GameR::mapManager->SetCurUnlockMap(map);
        MapDlg::mapDlgScript->Show(true);
    }
}

void drawLock(Object& lock, const MapR& map)
{
    // The texts are written even while the lock is hidden. With 5 videos required and 2 watched,
    // the first one shows 3.
    lock.setActive(!map.Active());
    Parts::setText(lock, "WatchAd", fmt::format(StringKw::WatchVideoAds, map.watchAdCount - map.HasWatchedAdCount()));
    Parts::setText(lock, "PassedLevel", fmt::format(StringKw::PassedLevel, map.passedLevel));
}

} // namespace

Store::Store()
{
    routeTab(GameState::MAP, [this] { MapBtnResponse(); });
    routeTab(GameState::WEAPON, [this] { WeaponBtnResponse(); });
    routeTab(GameState::DEFENSE, [this] { DefenseBtnResponse(); });
    routeTab(GameState::SET, [this] { SetBtnResponse(); });
    routeTab(GameState::SHOP, [this] { ShopBtnResponse(); });
    listen(Messages::RefreshCoins, [this] { UpdateStore(); });
}

// The default name is read from `BtnClick::btnname` at each call, so both handlers see the same
// press unless the first changes it. Names therefore have to differ between the store and its
// tabs, or one press would act twice. After a switch from the map tab, `MapBtnResponse` still
// receives "Weapon" and matches nothing.
void Store::routeTab(GameState tab, std::function<void()> response)
{
    BtnClick::route(tab, *this, [this, response = std::move(response)] {
        StoreBtnResponse();
        response();
    });
}

bool Store::isTab(GameState state)
{
    using enum GameState;
    return state == MAP || state == WEAPON || state == DEFENSE || state == SET || state == SHOP;
}

// The exchange stores the current state and yields the one of the frame before, so a change
// redraws once. The key is answered first, which lets a state it sets be drawn in the same frame.
void Store::onFrame()
{
    if (Input::pressed(Key::Escape))
        answerBackKey();
    // A dialog that has come or gone may have sold or given something.
    if (std::exchange(lastState, GameR::gameState) != GameR::gameState)
        redraw();
}

void Store::answerBackKey()
{
    if (isTab(GameR::gameState)) {
        StoreBtnResponse(BtnClick::btnname = "Back");
    } else if (GameR::gameState == GameState::LEVEL) {
        LevelS::levelScript->LevelBtnResponse("Back");
    } else if (GameR::gameState == GameState::MENU) {
        // `MenuBtnResponse` is called without a name, so the press is put into `btnname`
        // beforehand.
        BtnClick::btnname = "Exit";
        Menu::menuScript->MenuBtnResponse();
    }
}

void Store::redraw()
{
    // The header is refreshed whatever is open. A hidden weapon or defense tab is skipped, because
    // its own Show method draws it on opening.
    UpdateStore();
    if (weapon->active())
        drawGun();
    if (defense->active())
        drawDefense();
}

void Store::ShowStore(bool show, GameState tab)
{
    closePanels();
    storeObj->setActive(show);
    if (!show)
        return;
    // Only the tab that matches gets true, and the Show methods set the state only on true, so the
    // calls for the other tabs can't overwrite it, whatever their order.
    UpdateStore();
    ShowMap(tab == GameState::MAP);
    ShowWeapon(tab == GameState::WEAPON, true);
    ShowDefense(tab == GameState::DEFENSE);
    ShowSet(tab == GameState::SET);
    ShowShop(tab == GameState::SHOP);
}

void Store::closePanels()
{
    for (const Ref<Object>& panel : {map, weapon, defense, set})
        panel->setActive(false);
}

void Store::UpdateStore()
{
    medical->text = toText(GameR::propManager->getMedical().count);
    coins->text = toText(profile().getCoins());
}

int Store::StoreBtnResponse(std::string_view name)
{
    // The tab names are tried first and return at once. Every other name ends in 0, whether or not
    // something answered it.
    for (const auto& [button, tab] : tabButtons) {
        if (name == button) {
            ShowStore(true, tab);
            return switchedTab;
        }
    }
    if (name == "Play") {
        GameR::modeManager->ensureSniperLevel();
        ShowLoading();
    } else if (name == "Back") {
        ShowStore(false, GameState::MENU);
        Menu::menuScript->ShowMenu(true);
    } else {
        answerService(name);
    }
    return 0;
}

void Store::answerService(std::string_view name)
{
    // A name that matches nothing is dropped here without a message. That is the normal path for a
    // tab's own button: "Map2" passes through and is then answered by `MapBtnResponse`.
    if (name == "GetFreeCoins")
        AdsManager::ShowRewardAds(RewardItem::FreeCoins, nameOf(RewardItem::Default));
    else if (name == "Shop")
        ShopZZ::shopZZScript->ShowShop(true);
    else if (name == "Rate")
        GameManager::RateGame();
    else if (name == "ACHV")
        showAchievements();
    else if (name == "WpGift")
        Menu::ShowWpReco();
    else if (name == "DefenseGift")
        DefenseUI::defenseUIScript->Show(true);
    else if (name == "StartGift")
        StartGift::startGiftScript->Show(true);
    else if (name == "Game1")
        GameManager::OpenDownload(Publisher::settings().promotedPackage);
}

void Store::ShowLoading()
{
    // This is static and may run while no store exists, hence the null check. The exchange clears
    // the flag, so a second call saves only after another change.
    if (storeScript && std::exchange(storeScript->lookChanged, false))
        LookSliders::save();
    GameR::nextSceneName = GameR::mapManager->curSceneName();
    LoadingToPlay::loadingToPlay->Show(true);
}

// The name is written through the pointer from inside the routine, so its target has to live until
// then; `loadScene` passes a static string.
Routine Store::holdMapLoad(std::string* sceneName)
{
    *sceneName = GameR::mapManager->curSceneName();
    LoadingBar::begin(*sceneName);
    co_await Wait::nextFrame();
}

void Store::ShowMap(bool show)
{
    if (show) {
        GameR::SetGameState(GameState::MAP);
        drawMaps();
    }
    map->setActive(show);
}

void Store::drawMaps()
{
    for (int i = 0; i < mapCount; ++i) {
        const MapR& record = GameR::mapManager->GetMapByIndex(i);
        // Cards are numbered from 1 and records from 0: record 0 fills "Map1" and the first rank
        // label.
        const Object& card = Parts::find(*map, "Map" + toText(i + 1));
        rankScores[i]->text = toText(levelReached(i));
        Parts::setText(card, "Name", record.name);
        // A card may lack the "Unlock" child; such a map simply has no lock to draw.
        if (const Ref<Object> lock = card.find("Unlock"))
            drawLock(*lock, record);
    }
}

void Store::MapBtnResponse(std::string_view name)
{
    if (const std::optional<int> number = Parts::numberOf(name, "Map", MapManagerR::mapCount)) {
        chooseMap(*number);
    } else if (const std::optional<int> ranked = Parts::numberOf(name, "Rank", mapCount)) {
        // The leaderboards are listed in the order of the maps: "Rank2" sends the level of map
        // index 1 to leaderboard index 1.
        GameManager::submitScore(Publisher::settings().leaderboards.at(*ranked - 1), levelReached(*ranked - 1));
        GameManager::ShowLeaderboardsRequested();
    }
}

void Store::ShowSet(bool show)
{
    if (show) {
        GameR::SetGameState(GameState::SET);
        // While this flag is up, a change handler called as the sliders are filled does not set
        // `lookChanged`. Without it, merely opening the tab could count as an edit.
        showingSettings = true;
        LookSliders::show(GameR::sensitivityValue, *sensitivity, *sensitivityV);
        LookSliders::show(GameR::smoothSpeed, *smoothSpeedSlider, *smoothSpeedLabel);
        showingSettings = false;
    }
    set->setActive(show);
}

void Store::OnSSliderChange()
{
    GameR::sensitivityValue = LookSliders::take(*sensitivity, *sensitivityV);
    // The or keeps an earlier change marked, even when this call comes from filling the sliders.
    lookChanged |= !showingSettings;
}

void Store::OnSSliderChange2()
{
    GameR::smoothSpeed = LookSliders::take(*smoothSpeedSlider, *smoothSpeedLabel);
    lookChanged |= !showingSettings;
}

void Store::ShowShop(bool show)
{
    if (show)
        GameR::SetGameState(GameState::SHOP);
}

} // namespace kf
