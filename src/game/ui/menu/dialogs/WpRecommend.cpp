#include "game/ui/menu/dialogs/WpRecommend.h"

#include "engine/storage/Prefs.h"
#include "game/core/GameR.h"
#include "game/core/catalog/WeaponManagerR.h"
#include "game/core/sound/AudioManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/framework/BtnClick.h"
#include "game/ui/match/GuidePlay.h"
#include "game/ui/match/OverUI.h"
#include "game/ui/match/PauseUI.h"
#include "game/ui/match/PlayUI.h"
#include "game/ui/menu/dialogs/GetMsg.h"
#include "game/ui/menu/dialogs/GunNumbers.h"
#include "game/ui/menu/dialogs/GunOffers.h"
#include "game/ui/menu/dialogs/Parts.h"
#include "game/ui/menu/dialogs/WpRecommend2.h"

namespace kf {

namespace {

constexpr std::string_view giftTakenKey = "RewardBombGetedStr";

}

WpRecommend::WpRecommend()
    : SharedDialog(GameState::WPRECOMMEND, "UIPrefs/WpRecommend", [this] { WpRecommendBtnResponse(); })
{
}

void WpRecommend::onCreate()
{
    wpRecommendScript = this;
    rewardBombGeted = Prefs::getBool(giftTakenKey);
}

void WpRecommend::setRewardBombGeted(bool taken)
{
    rewardBombGeted = taken;
    Prefs::saveBool(giftTakenKey, taken);
}

void WpRecommend::beginTrial(GUNS gun)
{
    WeaponManagerR& guns = *GameR::weaponManager;
    ++guns.weapon(gun).tryGunWatchedAds;
    const bool isMain = WeaponManagerR::CheckBMainGun(gun);
    const GUNS displaced = isMain ? guns.getCurSelectedMainGun() : guns.getCurSelectedSubGun();
    if (guns.weapon(displaced).active)
        (isMain ? preMainGun : preSubGun) = displaced;
}

int WpRecommend::ShowRandowGun()
{
    return GunOffers::indexOf(GunOffers::randomLocked());
}

void WpRecommend::Show(bool show, GUNS gun)
{
    if (!show)
        closeOffer();
    else if (const GUNS offered = GunOffers::worthOffering(gun); offered != GUNS::NULL_)
        openFor(offered);
}

void WpRecommend::openFor(GUNS gun)
{
    AdsManager::HideBanner();
    AudioManager::Instance->PlayWeapons();
    turnTo(gun);
    recoGun = gun;
    open();
}

void WpRecommend::closeOffer()
{
    if (!isOpen())
        return;
    if (overPlay() && PlayUI::playUIScript) {
        // Showing the display resumes play, which has to wait for any dialog that lies over the offer.
        const GameState onTop = GameR::gameState;
        PlayUI::playUIScript->ShowPlay(true);
        GameR::SetGameState(onTop);
    }
    restoreBanner();
    leaveWeaponMusic();
    if (const Ref<WpRecommend2> card = cardBeneath())
        card->Show(true, card->curGun);
    close();
}

void WpRecommend::dismiss()
{
    AudioManager::Instance->StopWeapons();
    hide();
}

Ref<WpRecommend2> WpRecommend::cardBeneath() const
{
    if (preState == GameState::PAUSE)
        return PauseUI::pauseUIScript->wpRecommend2;
    if (preState == GameState::QGAMEOVER)
        return OverUI::overUIScript->wpRecommend2;
    return nullptr;
}

void WpRecommend::turnTo(GUNS gun)
{
    if (curGun != GUNS::NULL_)
        ShowWeapon(false);
    curGun = gun;
    ShowWeapon(true);
    UpdateData();
}

void WpRecommend::ShowWeapon(bool show)
{
    Parts::show(Parts::find(*root, "front"), GunOffers::pictureName(curGun), show);
}

void WpRecommend::UpdateData()
{
    Object& front = Parts::find(*root, "front");
    const WeaponR& weapon = GunOffers::weapon(curGun);
    const bool gift = curGun == GUNS::BOMB;
    const bool locked = !gift && !weapon.active;
    const bool equipped = weapon.active && GameR::weaponManager->CheckCurGunEquiped(curGun);
    // The gift cannot be refused, only taken.
    Parts::show(front, "Get", gift);
    Parts::show(front, "Close", !gift);
    Parts::show(front, "TryGun", locked);
    Parts::show(front, "Buy", locked);
    Parts::show(front, "Equipe", !gift && !locked && !equipped);
    Parts::show(front, "Equiped", !gift && equipped);
    Parts::show(front, "Mask", !gift && !equipped);
    Parts::setText(front, "GunName", weapon.name);
    Parts::setText(front, "Buy/Price", GunOffers::priceText(curGun));
    GunOffers::showVideoTerms(front, curGun);
    front.getInChildren<GunNumbers>()->show(weapon);
}

void WpRecommend::WpRecommendBtnResponse()
{
    const std::string& name = BtnClick::btnname;
    if (name == "Close")
        closeOffer();
    else if (name == "Watch")
        AdsManager::ShowRewardAds(RewardItem::WpRecommend, nameOf(curGun));
    else if (name == "TryGun")
        AdsManager::ShowRewardAds(RewardItem::TryGun, nameOf(curGun));
    else if (name == "Buy" && GunOffers::buy(curGun))
        handOver();
    else if (name == "Get" && curGun == GUNS::BOMB)
        takeGrenades();
    else if (name == "Equipe")
        equip();
    else if (const std::optional<int> number = Parts::numberOf(name, "Gun", gunCount))
        turnTo(GUNS(*number - 1));
}

void WpRecommend::takeGrenades()
{
    closeOffer();
    GunOffers::weapon(GUNS::BOMB).addClips(giftGrenades);
    setRewardBombGeted(true);
    if (!GameR::inMenuScene()) {
        PlayUI::playUIScript->updatePlayData();
        GuidePlay::guidePlayScript->Show(true, 1, GUIDEINDEX::GenageBtn);
    }
    GetMsg::getMsgScript->Show(true, Good::BOMB, giftGrenades);
}

void WpRecommend::equip()
{
    GunOffers::give(curGun);
    if (GameR::inMenuScene())
        UpdateData();
    else
        closeOffer();
}

void WpRecommend::handOver()
{
    GunOffers::give(curGun);
    if (const Ref<WpRecommend2> card = cardBeneath(); card && isOpen())
        card->ResetGun();
    closeOffer();
    GunOffers::announce(curGun);
}

void WpRecommend::Reward()
{
    if (!offersGun())
        return;
    if (GunOffers::countVideo(curGun))
        handOver();
    else
        UpdateData();
}

void WpRecommend::TryGun()
{
    if (!offersGun())
        return;
    beginTrial(curGun);
    handOver();
}

} // namespace kf
