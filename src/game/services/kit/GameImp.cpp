/*
 * Turns a reward message from the phone into the grant for the pending slot, fr. Reward chooses by
 * that slot alone, ignores the text of the message, and then runs the one-time rewardAction.
 * Grants that belong to a screen test that it still exists. Coins, grenades and medicals go
 * straight into the player's stock and are announced through GetMsg, which must exist by then.
 */
#include "game/services/kit/GameImp.h"

#include "engine/platform/Log.h"
#include "engine/scene/Scenes.h"
#include "game/core/GameR.h"
#include "game/core/PlayerR.h"
#include "game/core/catalog/PropManagerR.h"
#include "game/core/catalog/WeaponManagerR.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/match/ContinueUI.h"
#include "game/ui/match/FreeMOrGUI.h"
#include "game/ui/match/OverUI.h"
#include "game/ui/match/PlayUI.h"
#include "game/ui/menu/dialogs/DefenseUI.h"
#include "game/ui/menu/dialogs/GetMsg.h"
#include "game/ui/menu/dialogs/Shop.h"
#include "game/ui/menu/dialogs/ShopZZ.h"
#include "game/ui/menu/dialogs/WpRecommend.h"
#include "game/ui/menu/store/MapDlg.h"
#include "game/ui/menu/store/RecommendUI.h"
#include "game/ui/menu/store/Store.h"

#include <utility>

namespace kf {

namespace {

constexpr int suppliesPerVideo = 5;

// Takes the grant as a member pointer, so one null test serves every type of screen.
template <class Screen>
void ifPresent(const Ref<Screen>& screen, void (Screen::*grant)())
{
    if (screen)
        (screen.get()->*grant)();
}

/// Without the offer on show, a repeated message would reopen a match that is paused or settled.
void grantRevival()
{
    if (const Ref<ContinueUI> offer = ContinueUI::continueUIScript; offer && offer->isOpen())
        offer->ContinueGame();
}

void grantDefense()
{
    // Two screens share the Defense slot, and the game state tells which of them receives the
    // grant. In any other state nothing is granted.
    if (GameR::gameState == GameState::DEFENSEDLG)
        ifPresent(DefenseUI::defenseUIScript, &DefenseUI::Reward);
    else if (GameR::gameState == GameState::DEFENSE)
        ifPresent(Store::storeScript, &Store::RewardDefense);
}

void grantCoins()
{
    profile().addCoins(AdsIds::rewardCount);
    GetMsg::getMsgScript->Show(true, Good::Coin, AdsIds::rewardCount);
    Shop::refreshDisplay();
}

void grant(RewardItem slot)
{
    switch (slot) {
    case RewardItem::Revive:
        return grantRevival();
    case RewardItem::GetFreeMorG:
        return ifPresent(FreeMOrGUI::freeMOrGUIScript, &FreeMOrGUI::GetFreeMorG);
    case RewardItem::UnlockMap:
        return ifPresent(MapDlg::mapDlgScript, &MapDlg::Reward);
    case RewardItem::Grenade:
        return GameImp::AddGrenades(suppliesPerVideo);
    case RewardItem::Medical:
        return GameImp::AddMedicals(suppliesPerVideo);
    case RewardItem::WpRecommend:
        return ifPresent(WpRecommend::wpRecommendScript, &WpRecommend::Reward);
    case RewardItem::RecommendUI:
        return ifPresent(RecommendUI::recommendUIScript, &RecommendUI::Reward);
    case RewardItem::WpFromStore:
        return ifPresent(Store::storeScript, &Store::RewardWp);
    case RewardItem::Defense:
        return grantDefense();
    case RewardItem::Shop:
        return ifPresent(ShopZZ::shopZZScript, &ShopZZ::Reward);
    case RewardItem::RewardX10Coins:
        return ifPresent(OverUI::overUIScript, &OverUI::Reward);
    case RewardItem::TryGun:
        return ifPresent(WpRecommend::wpRecommendScript, &WpRecommend::TryGun);
    case RewardItem::TryGunFromStore:
        return ifPresent(Store::storeScript, &Store::TryGun);
    // A slot added to RewardItem without a case of its own ends up granting coins.
    default:
        return grantCoins();
    }
}

} // namespace

void GameImp::Reward(std::string_view)
{
    grant(fr);
    // The exchange empties the field before the call, so an action may set a new rewardAction
    // without losing it, and a second message cannot run the old one again. The action runs even
    // when the grant found no screen.
    if (const Action action = std::exchange(rewardAction, nullptr))
        action();
}

void GameImp::AddGrenades(int count)
{
    GameR::propManager->getCurSelectedGrenades().add(count);
    GameR::weaponManager->weapon(GUNS::BOMB).addClips(count);
    Log::info("SceneManager.GetActiveScene().buildIndex:{}", Scenes::activeIndex());
    // The stock grows with or without a match display. The clip counter is redrawn only while the
    // bomb is the selected gun, as it would otherwise concern another weapon.
    if (const Ref<PlayUI> display = PlayUI::playUIScript) {
        display->updatePlayData();
        if (profile().getCurSelectedGun() == GUNS::BOMB)
            display->UpdateClips();
    }
    GetMsg::getMsgScript->Show(true, Good::BOMB, count);
}

void GameImp::AddMedicals(int count)
{
    GameR::propManager->getMedical().add(count);
    Shop::refreshDisplay();
    GetMsg::getMsgScript->Show(true, Good::Medical, count);
}

} // namespace kf
