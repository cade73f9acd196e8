/*
 * Lists the guns of the current filter and shows the selected one with its values, ownership and
 * upgrade state. Selection is a position in the filter's table, not a gun, and `gunAt` translates
 * it wherever a gun is needed. A button press changes the filter, moves the selection or acts on
 * the selected gun, after which the properties are drawn again. Building the list and drawing the
 * properties are separate steps, so that selecting a gun keeps the entries and the scroll
 * position.
 */
#include "game/ui/menu/tabbed/pages/WeaponUI.h"

#include "engine/platform/Log.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "game/core/GameR.h"
#include "game/core/Messages.h"
#include "game/core/catalog/WeaponManagerR.h"
#include "game/core/sound/GameSoundResR.h"
#include "game/core/text/GameStringR.h"
#include "game/ui/framework/BtnClick.h"
#include "game/ui/framework/Selectable.h"
#include "game/ui/framework/ShowMessage.h"
#include "game/ui/menu/common/MenuActions.h"
#include "game/ui/menu/dialogs/Parts.h"
#include "game/ui/menu/dialogs/Shop.h"

#include <algorithm>

namespace kf {

namespace {

using Guns = WeaponManagerR;

/// In `QWPType` order.
constexpr std::span<const int> filterTables[] = {
    Guns::wpAll,         Guns::wpHeavyMachineGunIndex, Guns::wpRifleIndex, Guns::wpShotgunIndex,
    Guns::wpSniperIndex, Guns::wpHandgunIndex,         Guns::mainGunIndex, Guns::subGunIndex};

} // namespace

WeaponUI::WeaponUI()
{
    // A gift can bring guns along with its coins.
    listen(Messages::RefreshCoins, [this] { ShowWpProperties(); });
}

void WeaponUI::onDestroy()
{
    Log::info("Weapon UI Destroy");
}

void WeaponUI::ShowWeapon(bool bShow)
{
    weaponObj->setActive(bShow);
    if (!bShow)
        return;
    // The list comes first, because `ShowWpProperties` marks the selection and the locks on its
    // entries.
    ShowWeaponList();
    ShowWpProperties();
    SelectTypeBtn();
}

void WeaponUI::SelectTypeBtn()
{
    Parts::selectOnly(wpTypeSprites, int(qwpType));
}

void WeaponUI::ShowWeapon(QWPType qType)
{
    qwpType = qType;
    // A position from the old filter would mean another gun in the new table, or none.
    curSelectedGun = 0;
    ShowWeapon(true);
}

GUNS WeaponUI::gunAt(int position) const
{
    const std::span<const int> wpArray = filterTables[int(qwpType)];
    // Positions past the end give `NULL_`, which lets callers count upwards without knowing the
    // table's size. Negative positions aren't checked.
    return position < std::ssize(wpArray) ? GUNS(wpArray[position]) : GUNS::NULL_;
}

void WeaponUI::ShowWeaponList()
{
    wpInsArray.clear();
    // Stops at the first position that yields no weapon. The number in the name is the position
    // that `WeaponBtnResponse` reads back.
    for (int i = 0; const WeaponR* weapon = GameR::weaponManager->GetWeapon(gunAt(i)); ++i) {
        const Object& entry = wpInsArray.add("Weapon" + toText(i));
        Parts::setSprite(entry, "GunSprite", weapon->spriteName);
        Parts::setText(entry, "GunName", weapon->name);
    }
    uiScrollView->resetPosition();
}

void WeaponUI::ShowWpProperties()
{
    const GUNS gun = gunAt(curSelectedGun);
    const WeaponR* weapon = GameR::weaponManager->GetWeapon(gun);
    if (!weapon)
        return;
    // `i` advances only in the last statement, so both statements speak of the same entry.
    for (int i = 0; const Ref<Object>& entry : wpInsArray.all()) {
        entry->get<Selectable>()->setSelected(i == curSelectedGun);
        Parts::show(*entry, "Lock", !GameR::weaponManager->weapon(gunAt(i++)).active);
    }

    wpName->text = weapon->name;
    selectedWp.show(*weapon);
    // Each level adds a fifth of the initial power: 50 at level 2 shows as 70. The cast keeps the
    // division from dropping the fraction.
    damage->text = toText(weapon->initAttackPower * (1 + float(weapon->LV) / highestLevel));
    fRate->text = toText(weapon->FRATES);
    reload->text = toText(weapon->RELOAD);
    clipCapacity->text = toText(weapon->bulletsPerClip);
    clipSize->text = toText(weapon->clips);
    // The price shown is for one purchase, which holds several clips, not for a single clip.
    clipPrice->text = toText(weapon->clipPrice * MenuActions::clipsPerPurchase);
    // Shows the level after the current one, so level 2 gives 0.6, while `lvs` below lights only
    // the levels reached.
    attackSlider->setValue(float(weapon->LV + 1) / highestLevel);
    for (int k = 0; k < highestLevel; ++k)
        lvs[k]->setActive(k < weapon->LV);
    showOwnership(gun, *weapon);
}

// A gun is in one of three states: locked, which shows the price; owned but not carried, which
// shows the equip button; or carried, which shows the equipped mark.
void WeaponUI::showOwnership(GUNS gun, const WeaponR& weapon)
{
    unlockPrice->object().parent()->setActive(!weapon.active);
    unlockPrice->text = toText(int(weapon.price));

    const bool carried = GameR::weaponManager->CheckCurGunEquiped(gun);
    equip->setActive(weapon.active && carried);
    equipBtn->setActive(weapon.active && !carried);

    const bool maxed = weapon.LV >= highestLevel;
    // The parent hides the whole upgrade part for a locked gun; within it, the next level and its
    // price give way to `maxedLv` at the highest level.
    upgradeTo->object().parent()->setActive(weapon.active);
    upgradeTo->object().setActive(!maxed);
    upgradePrice->object().setActive(!maxed);
    maxedLv->setActive(maxed);
    upgradeTo->text = GameStringR::fill(GameStringR::upgradeLv, weapon.LV + 1);
    upgradePrice->text = toText(weapon.UpgradeToLvNeedCoins());
}

void WeaponUI::WeaponBtnResponse()
{
    const std::string& name = BtnClick::btnname;
    // The position in `filterNames` becomes the `QWPType`, so the two must keep the same order.
    if (const auto filter = std::ranges::find(filterNames, name); filter != filterNames.end())
        return ShowWeapon(QWPType(filter - filterNames.begin()));

    const GUNS gun = gunAt(curSelectedGun);
    // Pressing an entry only moves the selection; other names act on the gun selected so far.
    if (const auto entry = Parts::numberAfter(name, "Weapon"))
        curSelectedGun = *entry;
    else if (WeaponR* weapon = GameR::weaponManager->GetWeapon(gun))
        act(name, gun, *weapon);
    // Brings the page up to date after either a new selection or an action on the gun.
    ShowWpProperties();
}

void WeaponUI::act(std::string_view button, GUNS gun, WeaponR& weapon)
{
    if (button == "Equip") {
        GameR::weaponManager->EquipeGun(gun);
        GameR::gameSoundRes->PlayEquip();
    } else if (button == "Upgrade") {
        upgrade(weapon);
    } else if (button == "ClipSprite") {
        MenuActions::buyClips(weapon);
    }
}

void WeaponUI::upgrade(WeaponR& weapon)
{
    // Checked before buying, so that no coins are taken for a level above 5.
    if (weapon.LV >= highestLevel)
        return ShowMessage::msg->showMsg(GameStringR::maxedLevel);
    if (Shop::Buy(1, weapon.UpgradeToLvNeedCoins(), true) < 1)
        return;
    // Raised only after the purchase has gone through; the caller redraws the page afterwards.
    weapon.setLV(weapon.LV + 1);
    upgradeEf.instantiate(weaponObj);
    GameR::gameSoundRes->PlayUpgrade();
}

void WeaponUI::UnlockWeaponSuccess()
{
    // Redrawing removes the gun's lock and swaps its price for the equip and upgrade parts.
    ShowWpProperties();
    GameR::gameSoundRes->PlayUnlock();
    GameR::refreshMenuCoins();
}

} // namespace kf
