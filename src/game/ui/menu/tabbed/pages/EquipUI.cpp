/*
 * Shows the carried equipment in seven slots and, below a chosen prop slot, the props of that kind
 * as rows. Pressing a prop slot sets `pc` and redraws, while a gun slot leads to the weapons page.
 * "ButtonBuy" and "ButtonEquip" find their prop through the name of the row they sit in, then
 * redraw the page.
 */
#include "game/ui/menu/tabbed/pages/EquipUI.h"

#include "engine/platform/Log.h"
#include "engine/widgets/Widgets.h"
#include "game/core/GameR.h"
#include "game/core/Messages.h"
#include "game/core/PlayerR.h"
#include "game/core/catalog/PropManagerR.h"
#include "game/core/catalog/WeaponManagerR.h"
#include "game/core/text/GameStringR.h"
#include "game/ui/framework/BtnClick.h"
#include "game/ui/menu/dialogs/Parts.h"
#include "game/ui/menu/dialogs/Shop.h"
#include "game/ui/menu/tabbed/AESWComm.h"
#include "game/ui/menu/tabbed/Pack.h"

#include <algorithm>

namespace kf {

namespace {

// Positions in both `slotNames` and `equipProps`; the slots before `mainGunSlot` belong to props.
constexpr int mainGunSlot = 5;
constexpr int subGunSlot = 6;

void fillRow(const Object& row, const PropR& prop)
{
    Parts::setSprite(row, "Mine", prop.spriteName);
    Parts::setText(row, "Num", std::string(GameStringR::QTY) + toText(prop.count));
    Parts::setText(row, "Title", prop.name);
    Parts::setText(row, "desc", prop.desc);
    Parts::setText(row, "price", toText(int(prop.price)));
    Parts::setText(row, "buycount", "X1\r\nBuy");
    Parts::setText(row, "equip", GameR::propManager->IfEquipThisProp(prop) ? "Equiped" : "Equip");
}

} // namespace

// While the page is hidden, the message only hides it again; while it is shown, the rows and slots
// are redrawn.
EquipUI::EquipUI()
{
    // A gift can bring props along with its coins.
    listen(Messages::RefreshCoins, [this] { ShowEquip(equipObj->activeSelf()); });
}

void EquipUI::onDestroy()
{
    Log::info("Weapon UI Destroy");
}

void EquipUI::ShowEquip(bool bShow)
{
    equipObj->setActive(bShow);
    if (!bShow)
        return;
    ShowEquipItemOrList();
    ShowEquiped();
}

void EquipUI::ShowEquip(PropsClassify kind)
{
    pc = kind;
    ShowEquip(true);
}

// Filters a copy of the catalog's list and keeps its order, on which the row numbers depend.
std::vector<PropR*> EquipUI::shownProps() const
{
    std::vector<PropR*> shown = GameR::propManager->getAllProps();
    std::erase_if(shown, [this](const PropR* prop) { return prop->pc != pc; });
    return shown;
}

PropR& EquipUI::propOfPressedRow() const
{
    // "Frame2" is the third prop of the kind `pc`, so rows must be redrawn whenever `pc` changes.
    // `value` and `at` throw if the name has no number or the number is out of range.
    return *shownProps().at(Parts::numberAfter(Widgets::currentButton()->parent()->name, "Frame").value());
}

void EquipUI::ShowEquipItemOrList()
{
    propItemsArray.clear();
    for (int k = 0; const PropR* prop : shownProps())
        fillRow(propItemsArray.add("Frame" + toText(k++)), *prop);
}

void EquipUI::ShowEquiped()
{
    PropManagerR& props = *GameR::propManager;
    // The order must match the first five `slotNames`, since each prop is drawn in the slot at its
    // own position.
    const PropR* carried[] = {&props.getCurSelectedGloves(), &props.getCurSelectedArmor(), &props.getMedical(),
                              &props.getCurSelectedGrenades(), &props.getDecoy()};
    for (int k = 0; const PropR* prop : carried) {
        const Object& slot = *equipProps[k++];
        // An empty stock shows the label in place of the picture.
        Parts::show(slot, "Label", prop->count <= 0);
        Parts::show(slot, "prop", prop->count > 0);
        Parts::setSprite(slot, "prop", prop->spriteName);
    }
    WeaponManagerR& guns = *GameR::weaponManager;
    Parts::setSprite(*equipProps[mainGunSlot], "prop", guns.weapon(profile().curSelectedMainGun).spriteName);
    Parts::setSprite(*equipProps[subGunSlot], "prop", guns.weapon(profile().curSelectedSubGun).spriteName);
}

void EquipUI::EuipeBtnResponse()
{
    const std::string& name = BtnClick::btnname;
    // An unknown name yields 7, the size of `slotNames`, which is past both slot tests and so
    // falls through to the row buttons.
    const auto slot = std::ranges::find(slotNames, name) - slotNames.begin();
    if (slot < mainGunSlot) {
        // Relies on the prop kinds following `Gloves` in slot order: "1Bulletproof" is slot 1 and
        // opens the kind one after `Gloves`.
        ShowEquip(PropsClassify(int(PropsClassify::Gloves) + slot));
    } else if (slot <= subGunSlot) {
        AESWComm::aeswComm->ShowWeapon(slot == mainGunSlot ? QWPType::MAINGUN : QWPType::SUBGUN);
    } else if (name == "ButtonBuy") {
        // The prop is given only when the purchase reports more than 0, and `giveProp` equips it
        // as well.
        if (PropR& prop = propOfPressedRow(); Shop::Buy(1, prop.price, true) > 0)
            giveProp(prop, 1);
        ShowEquip(true);
    } else if (name == "ButtonEquip") {
        GameR::propManager->EquipProp(propOfPressedRow());
        ShowEquip(true);
    }
}

} // namespace kf
