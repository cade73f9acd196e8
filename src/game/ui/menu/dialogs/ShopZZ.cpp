#include "game/ui/menu/dialogs/ShopZZ.h"

#include "engine/platform/Log.h"
#include "engine/platform/Text.h"
#include "game/core/PlayerR.h"
#include "game/core/sound/AudioManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/framework/BtnClick.h"
#include "game/ui/menu/dialogs/GetMsg.h"
#include "game/ui/menu/dialogs/NoCoins.h"
#include "game/ui/menu/dialogs/Parts.h"
#include "game/ui/menu/dialogs/Shop.h"

namespace kf {

ShopZZ::ShopZZ() : SharedDialog(GameState::IAPSHOP, "UIPrefs/SHOP", [this] { ResponseShopBtn(); }) { }

void ShopZZ::ShowShop(bool show)
{
    if (show) {
        AdsManager::HideBanner();
        open();
        UpdateShop();
        AudioManager::Instance->PlayShop();
    } else {
        restoreBannerAndMusic();
        close();
    }
}

void ShopZZ::restoreBannerAndMusic() const
{
    const bool overOffer = preState == GameState::WPRECOMMEND || preState == GameState::DEFENSEDLG;
    if (overOffer || preState == GameState::NOCOINS)
        AdsManager::HideBanner();
    else
        restoreBanner();

    if (overOffer)
        AudioManager::Instance->PlayWeapons();
    else if (!overPlay())
        AudioManager::Instance->PlayMenu();
    AudioManager::Instance->StopShop();
}

void ShopZZ::UpdateShop()
{
    Parts::setText(*root, "Coins/Coins", toText(profile().getCoins()));
}

void ShopZZ::ResponseShopBtn()
{
    const std::string& name = BtnClick::btnname;
    Log::info("ResponseShopBtn:{}", name);
    if (name == "Close")
        ShowShop(false);
    else if (name == "FreeCoins")
        AdsManager::ShowRewardAds(RewardItem::Shop, nameOf(RewardItem::Shop));
}

void ShopZZ::Reward()
{
    profile().addCoins(AdsIds::rewardCount);
    UpdateShop();
    NoCoins::noCoinsScript->UpdateNoCoins();
    Shop::refreshDisplay();
    GetMsg::getMsgScript->Show(true, Good::Coin, AdsIds::rewardCount);
}

} // namespace kf
