#include "game/ui/menu/missions/ArmoryPage.h"

#include "engine/platform/Text.h"
#include "engine/widgets/Label.h"
#include "game/core/GameR.h"
#include "game/core/catalog/WeaponManagerR.h"
#include "game/core/sound/GameSoundResR.h"
#include "game/ui/menu/common/MenuActions.h"
#include "game/ui/menu/dialogs/Parts.h"

namespace kf {

void ArmoryPage::show()
{
    const WeaponR& gun = GameR::weaponManager->weapon(curWp);
    wpName->text = gun.name;
    weapon.show(gun);
    power->text = toText(gun.attackPower());
    frate->text = toText(gun.FRATES);
    clips->text = toText(gun.clips);
    price->text = toText(int(gun.price));
    clipPrice->text = toText(gun.clipPrice * MenuActions::clipsPerPurchase);

    const bool equipped = GameR::weaponManager->CheckCurGunEquiped(curWp);
    buyBtn->setActive(!gun.active);
    buyClipBtn->setActive(gun.active);
    equip->setActive(gun.active && equipped);
    equipBtn->setActive(gun.active && !equipped);
    showList();
}

void ArmoryPage::showList()
{
    for (int i = 0; i < gunCount; ++i) {
        const WeaponR& gun = GameR::weaponManager->weapon(GUNS(i));
        const Object& row = *wpList[i];
        Parts::setText(row, "Name", gun.name);
        Parts::show(row, "Price", !gun.active);
        Parts::setText(row, "Price/Price", toText(int(gun.price)));
        Parts::show(row, "lock", GUNS(i) == curWp);
    }
}

Click ArmoryPage::respond(std::string_view name)
{
    Click click = Click::Silent;
    if (name == "BuyBtn") {
        GameR::gameSoundRes->PlayBuyBullet();
        MenuActions::buyGun(curWp);
    } else if (name == "EquipBtn") {
        GameR::gameSoundRes->PlayEquip();
        GameR::weaponManager->EquipeGun(curWp);
    } else if (name == "BuyClipBtn") {
        WeaponR& gun = GameR::weaponManager->weapon(curWp);
        MenuActions::buyClips(gun);
        click = gun.active ? Click::Audible : Click::Silent;
    } else {
        if (const auto row = Parts::numberOf(name, "WeaponW", gunCount))
            curWp = GUNS(*row - 1);
        click = Click::Audible;
    }
    show();
    return click;
}

} // namespace kf
