/*
 * Runs the dialog for a player short of coins and keeps its coin count current. The shop opens it
 * when not even one item can be paid for. The count is read from the profile on opening and again
 * when the video's reward callback runs.
 */
#include "game/ui/menu/dialogs/NoCoins.h"

#include "engine/platform/Text.h"
#include "game/core/GameR.h"
#include "game/core/PlayerR.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/framework/BtnClick.h"
#include "game/ui/menu/dialogs/Parts.h"
#include "game/ui/menu/dialogs/ShopZZ.h"

namespace kf {

NoCoins::NoCoins() : SharedDialog(GameState::NOCOINS, "UIPrefs/NoCoinsDlg", [this] { NoCoinsBtnResponse(); }) { }

void NoCoins::Show(bool show)
{
    if (show) {
        open();
        UpdateNoCoins();
    } else if (GameR::gameState == GameState::NOCOINS) {
        // `close` is used only while this dialog's state is the current one; once another state
        // has taken over, the dialog is merely hidden.
        close();
    } else {
        hide();
    }
}

void NoCoins::UpdateNoCoins()
{
    Parts::setText(*root, "NoCoins/CoinsCount", toText(profile().getCoins()));
}

void NoCoins::NoCoinsBtnResponse()
{
    const std::string& name = BtnClick::btnname;
    if (name == "Close")
        Show(false);
    else if (name == "OpenShop")
        ShopZZ::shopZZScript->ShowShop(true);
    else if (name == "Watch")
        AdsManager::ShowRewardAds([this] { RewardCallBack(); }, RewardItem::FreeCoins, nameOf(RewardItem::Default));
}

} // namespace kf
