/*
 * Shows the loadout beside one recommended gun, and leads from there to the weapon or equipment
 * pages. RERet draws the recommendation into rWpIndex, and showOffer and showLoadout then paint
 * from that index and from the profile. Opening the screen or buying the gun draws anew, while a
 * change of coins only repaints.
 */
#include "game/ui/menu/tabbed/road/RecommandEquiped.h"

#include "engine/platform/Log.h"
#include "engine/platform/Text.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widgets.h"
#include "game/core/GameR.h"
#include "game/core/Messages.h"
#include "game/core/PlayerR.h"
#include "game/core/catalog/PropManagerR.h"
#include "game/core/catalog/WeaponManagerR.h"
#include "game/ui/framework/BtnClick.h"
#include "game/ui/menu/common/MenuActions.h"
#include "game/ui/menu/dialogs/Parts.h"
#include "game/ui/menu/dialogs/WeaponRecommend.h"
#include "game/ui/menu/tabbed/AESWComm.h"

namespace kf {

namespace {

/// In the order of the slots.
std::array<const PropR*, 5> carriedProps()
{
    // Slots and props are paired by position alone, here, in showLoadout and in addToPressedSlot,
    // so a change of order has to be made in the props array too.
    PropManagerR& props = *GameR::propManager;
    return {&props.getMedical(), &props.getDecoy(), &props.getCurSelectedGrenades(), &props.getCurSelectedGloves(),
            &props.getCurSelectedArmor()};
}

} // namespace

RecommandEquiped::RecommandEquiped()
{
    // A gift can bring guns and props along with its coins. The gun on offer stays the one drawn.
    listen(Messages::RefreshCoins, [this] {
        // A hidden screen needs no repaint, as opening it draws everything.
        if (recommandEquipedObj->activeSelf()) {
            showOffer();
            showLoadout();
        }
    });
}

void RecommandEquiped::ShowRecommandEquiped(bool bShow)
{
    recommandEquipedObj->setActive(bShow);
    if (!bShow)
        return;
    GameR::SetGameState(GameState::RECOMMANDEQUIPED);
    RERet();
}

void RecommandEquiped::RERet()
{
    // Has to come before both paints: showOffer reads the index, and the log line in showLoadout
    // prints it.
    rWpIndex = WeaponRecommend::getRecommendWeaponIndex();
    showOffer();
    showLoadout();
}

void RecommandEquiped::showOffer()
{
    // Hiding the parent of the name takes the whole offer away. The return below keeps -1 from
    // being turned into a gun.
    recommandGunName->object().parent()->setActive(rWpIndex >= 0);
    if (rWpIndex < 0)
        return;
    const WeaponR& gun = GameR::weaponManager->weapon(GUNS(rWpIndex));
    recommandGun.show(gun);
    recommandGunName->text = gun.name;
    recommandGunPrice->text = toText(int(gun.price));
}

void RecommandEquiped::showLoadout()
{
    mainGun.show(GameR::weaponManager->weapon(profile().curSelectedMainGun));
    subGun.show(GameR::weaponManager->weapon(profile().curSelectedSubGun));
    // An empty slot shows "no" in place of its count and picture. With a count of 2, "no" is
    // hidden and "Num" reads 2.
    for (int k = 0; const PropR* prop : carriedProps()) {
        const Object& slot = *props[k++];
        Parts::show(slot, "no", prop->count < 1);
        Parts::show(slot, "Num", prop->count >= 1);
        Parts::show(slot, "prop", prop->count >= 1);
        Parts::setText(slot, "Num", toText(prop->count));
        Parts::setSprite(slot, "prop", prop->spriteName);
    }
    Log::info("{}{}", recommandGun.spriteName(), rWpIndex);
}

void RecommandEquiped::RecommandEquipedResponse()
{
    const std::string& name = BtnClick::btnname;
    if (name == "BackBottom") {
        ShowRecommandEquiped(false);
        AESWComm::aeswComm->ShowAESWComm(true);
    } else if (name.starts_with("Add")) {
        addToPressedSlot();
    } else if (name == "Replace1" || name == "Replace2") {
        ShowRecommandEquiped(false);
        AESWComm::aeswComm->ShowWeapon(name == "Replace1" ? QWPType::MAINGUN : QWPType::SUBGUN);
    } else if (name == "UnlockGold" && rWpIndex >= 0 && MenuActions::buyGun(GUNS(rWpIndex))) {
        // The gun just bought is no longer for sale, so another is drawn, and the loadout is
        // repainted with it.
        RERet();
    }
}

void RecommandEquiped::addToPressedSlot()
{
    // The slot is known by the name of the button's parent: "Item3" gives 3, and index 2 is the
    // selected grenade. Without a valid number the screen stays open.
    const auto number = Parts::numberOf(Widgets::currentButton()->parent()->name, "Item", int(props.size()));
    if (!number)
        return;
    ShowRecommandEquiped(false);
    AESWComm::aeswComm->ShowEquip(carriedProps()[*number - 1]->pc);
}

} // namespace kf
