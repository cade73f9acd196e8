/*
 * Holds the rules for offering, unlocking and handing over guns, working on the weapon manager's
 * records. Offers are drawn from the locked guns, and a payment or enough watched videos makes a
 * record active. Equipping and announcing are left to separate calls.
 */
#include "game/ui/menu/dialogs/GunOffers.h"

#include "engine/math/Random.h"
#include "engine/platform/Log.h"
#include "game/core/GameR.h"
#include "game/core/catalog/WeaponManagerR.h"
#include "game/core/text/StringKw.h"
#include "game/ui/match/PlayUI.h"
#include "game/ui/menu/dialogs/GetMsg.h"
#include "game/ui/menu/dialogs/Parts.h"
#include "game/ui/menu/dialogs/Shop.h"

#include <array>

namespace kf::GunOffers {

WeaponR& weapon(GUNS gun)
{
    return GameR::weaponManager->weapon(gun);
}

GUNS randomLocked(std::span<const GUNS> guns)
{
    std::vector<GUNS> locked;
    for (const GUNS gun : guns) {
        if (!weapon(gun).active)
            locked.push_back(gun);
    }
    // `NULL_` means that there was nothing to pick from, so callers have to check for it.
    return locked.empty() ? GUNS::NULL_ : Random::pick(locked);
}

GUNS randomLocked()
{
    std::array<GUNS, gunCount> all;
    // Guns are made from their numbers, so the values must run from 0 to `gunCount - 1` without
    // gaps.
    for (int i = 0; i < gunCount; ++i)
        all[i] = GUNS(i);
    return randomLocked(all);
}

GUNS worthOffering(GUNS gun)
{
    const WeaponR* record = GameR::weaponManager->GetWeapon(gun);
    // The grenade stays on offer even when its record is active. A gun without a record falls
    // through to the random choice.
    if (record && (!record->active || gun == GUNS::BOMB))
        return gun;
    Log::info("wp:{} gun:{}", record ? record->name : "", nameOf(gun));
    const GUNS other = randomLocked();
    if (other != GUNS::NULL_)
        Log::info("ret:{}", int(other));
    return other;
}

bool buy(GUNS gun)
{
    // The shop also returns 0 for a price of zero or less, so a gun priced that way is not
    // unlocked here.
    if (Shop::Buy(1, weapon(gun).price, true) == 0)
        return false;
    weapon(gun).setActive(true);
    return true;
}

bool countVideo(GUNS gun)
{
    WeaponR& record = weapon(gun);
    // Stored before the test so that the present video counts: with three needed, the step from 1
    // to 2 returns false and the step from 2 to 3 unlocks.
    record.setWatchedAds(record.WatchedAds() + 1);
    if (record.WatchedAds() < record.watchAds)
        return false;
    record.setActive(true);
    return true;
}

void give(GUNS gun)
{
    if (GameR::inMenuScene()) {
        GameR::weaponManager->EquipeGun(gun);
    } else {
        PlayUI::playUIScript->SwitchWp(gun);
        PlayUI::playUIScript->SetRecoWp();
    }
}

void announce(GUNS gun)
{
    // The cast holds because weapons have the same values in both enums.
    GetMsg::getMsgScript->Show(true, Good(gun), 0);
}

std::string_view pictureName(GUNS gun)
{
    return gun == GUNS::deagle ? "Deagle" : gun == GUNS::BOMB ? "Bomb" : nameOf(gun);
}

void showVideoTerms(const Object& screen, GUNS gun)
{
    Parts::setText(screen, "TryGun/WatchCount", fmt::format(StringKw::PlayGunOnce, nameOf(gun)));
    Parts::setText(screen, "TryGun/WatchedCount", fmt::format(StringKw::WatchVideo, 1));
}

std::string priceText(GUNS gun)
{
    const int price = weapon(gun).price;
    return price > 0 ? fmt::format(StringKw::Coins, price) : "";
}

} // namespace kf::GunOffers
