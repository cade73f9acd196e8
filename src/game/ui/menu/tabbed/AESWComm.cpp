/*
 * Switches between the four pages of the tabbed menu and keeps the frame, the highlight and the
 * game state in step. `select` does the real work: it sets the state, shows one page, hides the
 * others and records the tab in `i`. Tab buttons reach it by name, while `ShowWeapon` and
 * `ShowEquip` go through it to open a page at a given category.
 */
#include "game/ui/menu/tabbed/AESWComm.h"

#include "engine/platform/Log.h"
#include "game/core/GameR.h"
#include "game/ui/framework/BtnClick.h"
#include "game/ui/framework/Selectable.h"
#include "game/ui/menu/dialogs/Parts.h"
#include "game/ui/menu/tabbed/CommonUI.h"
#include "game/ui/menu/tabbed/SmallPanels.h"
#include "game/ui/menu/tabbed/pages/AttributeUI.h"
#include "game/ui/menu/tabbed/pages/EquipUI.h"
#include "game/ui/menu/tabbed/pages/ShopUI.h"
#include "game/ui/menu/tabbed/pages/WeaponUI.h"
#include "game/ui/menu/tabbed/road/ModeUI.h"

#include <algorithm>

namespace kf {

void AESWComm::onStart()
{
    ShowAESWComm(GameR::gameState != GameState::MODE);
}

void AESWComm::onDestroy()
{
    Log::info("AESWComm UI Destroy");
}

void AESWComm::ShowAESWComm(bool bShow)
{
    aeswObj->setActive(bShow);
    if (!bShow)
        return;
    ShowCommBtn(tabNames[Weapons]);
    // `commonUIScript` is set in `CommonUI::onStart`, so that has to have run before this frame is
    // opened.
    CommonUI::commonUIScript->UpdateCommon();
}

int AESWComm::ShowCommBtn(std::string_view btnname)
{
    const auto named = std::ranges::find(tabNames, btnname);
    if (named == tabNames.end()) {
        // `i` still holds the selected tab, so only the highlight is restored; the pages and the
        // state stay untouched.
        ShowTab(i);
        return 0;
    }
    select(Tab(named - tabNames.begin()));
    if (i == Weapons)
        Log::info("{}", btnname);
    return 0;
}

void AESWComm::ShowWeapon(QWPType qType)
{
    aeswObj->setActive(true);
    // `select` itself calls the page with true, so the call with the category comes last and has
    // the final word.
    select(Weapons);
    WeaponUI::weaponUIScript->ShowWeapon(qType);
}

void AESWComm::ShowEquip(PropsClassify pc)
{
    aeswObj->setActive(true);
    select(Equipment);
    EquipUI::equipUIScript->ShowEquip(pc);
}

void AESWComm::select(Tab tab)
{
    // The order has to match `Tab`, `tabNames` and `tabs`: "2Shop" is found at index 2, which is
    // `Bundles` and sets `SHOP2`.
    constexpr GameState states[] = {GameState::WEAPON, GameState::EQUIP, GameState::SHOP2, GameState::Attribute};
    GameR::SetGameState(states[tab]);
    WeaponUI::weaponUIScript->ShowWeapon(tab == Weapons);
    EquipUI::equipUIScript->ShowEquip(tab == Equipment);
    ShopUI::shopUIScript->ShowShop(tab == Bundles);
    AttributeUI::attributeUIScript->ShowAttribute(tab == Attributes);
    ShowTab(i = tab);
}

// Hides the pages alone; the frame, the game state and `i` keep their values.
void AESWComm::hidePages()
{
    WeaponUI::weaponUIScript->ShowWeapon(false);
    EquipUI::equipUIScript->ShowEquip(false);
    ShopUI::shopUIScript->ShowShop(false);
    AttributeUI::attributeUIScript->ShowAttribute(false);
}

void AESWComm::ShowTab(int tab)
{
    // Moves the highlight without changing `i`, so a caller that selects a new tab has to store it
    // too, as `select` does.
    Parts::selectOnly(tabs, tab);
    tabEf->setParent(tabs.at(tab)->object());
    tabEf->setLocalPose({});
}

void AESWComm::AESWCommBtnResponse()
{
    const std::string& name = BtnClick::btnname;
    if (name == "Set") {
        SettingUI::settingUIScript->ShowSetting();
    } else if (name == "KeFu") {
        KeFu::keFuScript->ShowKeFu();
    } else if (name == "Exchange") {
        Exchange::exchangeScript->ShowExchange();
    } else if (name == "BackButton") {
        aeswObj->setActive(false);
        ModeUI::modeUIScript->ShowMode(true);
    } else {
        // Any name not handled above is tried as a tab name, and an unknown one merely restores
        // the highlight.
        ShowCommBtn(name);
    }
}

} // namespace kf
