/*
 * Shows the two selected guns and one locked gun that can be bought or earned with videos.
 * UpdateRecommand() is the centre: it redraws both slots, then either keeps the recommended gun or
 * draws another at random. Buying and the last video both end in handOver(), which gives the gun
 * and moves on to the next one. The pre fields remember which pictures are showing, so that they
 * can be switched off before others are switched on.
 */
#include "game/ui/menu/store/RecommendUI.h"

#include "engine/scene/Scenes.h"
#include "engine/widgets/Label.h"
#include "game/core/GameR.h"
#include "game/core/PlayerR.h"
#include "game/core/campaign/MapManagerR.h"
#include "game/core/catalog/WeaponR.h"
#include "game/core/text/StringKw.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/framework/BtnClick.h"
#include "game/ui/match/PlayUI.h"
#include "game/ui/menu/dialogs/GunNumbers.h"
#include "game/ui/menu/dialogs/GunOffers.h"
#include "game/ui/menu/dialogs/Parts.h"
#include "game/ui/menu/store/LevelS.h"
#include "game/ui/menu/store/Store.h"

#include <fmt/core.h>

#include <utility>

namespace kf {

RecommendUI::RecommendUI() : Dialog(GameState::RECOMMANDUI, [this] { ResponseRecommendUIBtn(); }) { }

void RecommendUI::Show(bool show)
{
    if (show) {
        open();
        UpdateRecommand(true);
        return;
    }
    // The pictures are switched off on leaving, because the next opening may show other guns in
    // the same places.
    ShowGun(*recommandWp, curTjWp, false);
    ShowGun(*mainWp, profile().getCurSelectedMainGun(), false);
    ShowGun(*subWp, profile().getCurSelectedSubGun(), false);
    hide();
}

void RecommendUI::UpdateRecommand(bool bRandow)
{
    drawSlot("Wp2", *subWp, *subWpName, profile().getCurSelectedSubGun(), preSubGun);
    drawSlot("Wp1", *mainWp, *mainWpName, profile().getCurSelectedMainGun(), preMainGun);
    // Without bRandow the same gun stays and only its texts are redrawn, as after a video that was
    // not the last.
    const GUNS gun = bRandow ? GunOffers::randomLocked() : curTjWp;
    recommand->setActive(gun != GUNS::NULL_);
    if (gun == GUNS::NULL_) {
        // Nothing is left to sell or to watch for.
        curTjWp = GUNS::NULL_;
        return;
    }
    // The old gun moves to preTjGun as the new one takes its place. Going from gun A to gun B
    // leaves A in preTjGun, whose picture drawRecommended() then hides.
    preTjGun = std::exchange(curTjWp, gun);
    drawRecommended();
}

void RecommendUI::drawSlot(std::string_view slot, const Object& pictures, Label& name, GUNS gun, GUNS& shown)
{
    // A locked gun, one on trial, leaves the slot's last picture in place under the "none" mark.
    const bool owned = GunOffers::weapon(gun).active;
    if (owned) {
        // Hiding comes before showing: if the gun has not changed, both calls name the same
        // picture, and the other order would leave it hidden. On the first draw nothing was shown
        // yet, and NULL_ is skipped.
        ShowGun(pictures, shown, false);
        shown = gun;
        name.text = nameOf(gun);
        ShowGun(pictures, gun, true);
    }
    name.object().setActive(owned);
    Parts::show(Parts::find(*root, slot), "none", !owned);
}

void RecommendUI::drawRecommended()
{
    const WeaponR& weapon = GunOffers::weapon(curTjWp);
    watchVideo->text = fmt::format("{} {}", fmt::format(StringKw::WatchVideo, weapon.watchAds), StringKw::UnlockGun);
    watchedVideo->text = fmt::format(StringKw::WatchedVideo, weapon.WatchedAds());
    price->text = GunOffers::priceText(curTjWp);
    recommandWpName->text = nameOf(curTjWp);
    // The order matters here too, since a redraw of the same gun makes preTjGun equal to curTjWp.
    ShowGun(*recommandWp, preTjGun, false);
    ShowGun(*recommandWp, curTjWp, true);
    numbers->show(weapon);
}

void RecommendUI::ShowGun(const Object& pictures, GUNS gun, bool show)
{
    // NULL_ stands for no gun and has no picture to look up.
    if (gun != GUNS::NULL_)
        Parts::show(pictures, nameOf(gun), show);
}

void RecommendUI::ResponseRecommendUIBtn(std::string_view name)
{
    if (name == "Play")
        ShowLoading();
    else if (name == "Buy" && GunOffers::buy(curTjWp))
        handOver(false);
    else if (name == "Watch")
        AdsManager::ShowRewardAds(RewardItem::RecommendUI, nameOf(curTjWp));
    else if (name == "Back")
        goBack();
    else if (Store::storeScript->StoreBtnResponse(name) == Store::switchedTab)
        Show(false);
}

void RecommendUI::Reward()
{
    // Nothing is recommended, so there is no gun to count the video for.
    if (curTjWp == GUNS::NULL_)
        return;
    // A true result means the videos now suffice; otherwise the panel is redrawn with the new
    // count for the same gun.
    if (GunOffers::countVideo(curTjWp))
        handOver(true);
    else
        UpdateRecommand(false);
}

void RecommendUI::handOver(bool andMarkIt)
{
    GunOffers::announce(curTjWp);
    if (andMarkIt || GameR::inMenuScene())
        GunOffers::give(curTjWp);
    else
        PlayUI::playUIScript->SwitchWp(curTjWp);
    // This must come last, because it replaces curTjWp, the gun that is announced and given above.
    UpdateRecommand(true);
}

void RecommendUI::goBack()
{
    Show(false);
    if (preState == GameState::LEVEL)
        LevelS::levelScript->ShowLevelS(true);
    else
        Store::storeScript->ShowStore(true, Store::isTab(preState) ? preState : GameState::MAP);
}

void RecommendUI::ShowLoading()
{
    loading->setActive(true);
    // The running load is kept in GameR, where code outside this screen can reach it.
    GameR::async = Scenes::loadAsync(GameR::mapManager->curSceneName());
}

} // namespace kf
