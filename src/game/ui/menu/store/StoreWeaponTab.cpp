/*
 * Draws the weapon tab and handles choosing, unlocking, equipping and trying guns and buying
 * clips. `curSWp` is the gun on show, and the handlers act on it; after changing something they
 * call `drawGun`, which rebuilds the list and the details from the gun's record. Videos are only
 * requested here, and their rewards come back through `RewardWp` and `TryGun`.
 */
#include "game/ui/menu/store/Store.h"

#include "engine/platform/Text.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/core/GameR.h"
#include "game/core/Saturated.h"
#include "game/core/catalog/WeaponManagerR.h"
#include "game/core/sound/GameSoundResR.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/menu/common/MenuActions.h"
#include "game/ui/menu/dialogs/GunNumbers.h"
#include "game/ui/menu/dialogs/GunOffers.h"
#include "game/ui/menu/dialogs/Parts.h"
#include "game/ui/menu/dialogs/WpRecommend.h"

namespace kf {

void Store::ShowWeapon(bool bShow, bool bSetState)
{
    // With `bSetState` false the tab is drawn and shown but the game state stays as it was.
    if (bShow && bSetState)
        GameR::SetGameState(GameState::WEAPON);
    if (bShow)
        drawGun();
    weapon->setActive(bShow);
}

void Store::drawGunList()
{
    for (int i = 0; i < gunCount; ++i) {
        // The entries of `wps` have to follow the order of `GUNS`, since the index is cast to the
        // gun.
        const WeaponR& record = GunOffers::weapon(GUNS(i));
        Parts::setText(*wps[i], "Label", record.name);
        Parts::show(*wps[i], "Lock", !record.active);
    }
    selectWpBg->setParent(wps[int(curSWp)]);
    // The pose is cleared after the new parent is set, so the highlight sits at the origin of the
    // chosen entry.
    selectWpBg->setLocalPose({});
}

void Store::drawGun()
{
    const WeaponR& record = GunOffers::weapon(curSWp);
    drawGunList();
    selectedWp->spriteName = record.spriteName;
    wpName->text = record.name;
    numbers->show(record, "S");
    GunOffers::showVideoTerms(*tryGun, curSWp);
    wpPrice->text = GunOffers::priceText(curSWp);
    clipPrice->text = toText(getClips5Price());

    // A locked gun offers the videos and the unlock button, an owned one offers clips and
    // equipping, and the equipped one offers clips and shows its mark.
    const bool equipped = record.active && GameR::weaponManager->CheckCurGunEquiped(curSWp);
    equip->setActive(equipped);
    equipBtn->setActive(record.active && !equipped);
    buyClips->setActive(record.active);
    tryGun->setActive(!record.active);
    unlockButton->setActive(!record.active);
}

void Store::WeaponBtnResponse(std::string_view name)
{
    // Entries are numbered from 1, so "LW3" selects `GUNS(2)`. The purchases below run inside the
    // conditions: one that fails matches no later name, and nothing is redrawn.
    if (const std::optional<int> number = Parts::numberOf(name, "LW", gunCount)) {
        curSWp = GUNS(*number - 1);
        ShowWeapon(true, true);
    } else if (name == "UnlockButton" && MenuActions::buyGun(curSWp)) {
        drawGun();
    } else if (name == "EquipButton") {
        equipGun();
    } else if (name == "BuyClipsButton" && MenuActions::buyClips(GunOffers::weapon(curSWp))) {
        drawGun();
    } else if (name == "Watch") {
        AdsManager::ShowRewardAds(RewardItem::WpFromStore);
    } else if (name == "TryGun") {
        AdsManager::ShowRewardAds(RewardItem::TryGunFromStore);
    }
}

void Store::equipGun()
{
    GunOffers::give(curSWp);
    drawGun();
    GameR::gameSoundRes->PlayEquip();
}

int Store::getClips5Price() const
{
    return saturated(std::int64_t(MenuActions::clipsPerPurchase) * GunOffers::weapon(curSWp).clipPrice);
}

void Store::RewardWp()
{
    // The gun is given only once `countVideo` returns true, but the redraw follows every video so
    // that the terms on show stay current. The reward goes to the gun selected when this runs.
    if (GunOffers::countVideo(curSWp)) {
        GunOffers::announce(curSWp);
        GunOffers::give(curSWp);
    }
    drawGun();
}

void Store::TryGun()
{
    WpRecommend::beginTrial(curSWp);
    GunOffers::give(curSWp);
    drawGun();
    GunOffers::announce(curSWp);
}

} // namespace kf
