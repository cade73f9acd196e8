/*
 * Gives the new player's gift once, guarded by `bGift1` in the profile, and works both in the menu
 * and during a match.
 */
#include "game/ui/menu/tabbed/NewPGiftUI.h"

#include "game/core/GameR.h"
#include "game/core/PlayerR.h"
#include "game/core/catalog/WeaponManagerR.h"
#include "game/ui/framework/BtnClick.h"
#include "game/ui/framework/ShowMessage.h"
#include "game/ui/match/PlayUI.h"

namespace kf {

void NewPGiftUI::onFrame()
{
    // The null check comes before the use of the button, which a match does not have.
    if (bShowLiBao && libaoObj && profile().bGift1) {
        libaoObj->setActive(false);
        bShowLiBao = false;
    }
}

void NewPGiftUI::ShowNewPGiftUI(bool bShow)
{
    if (bShow && !profile().bGift1)
        open();
    else if (!bShow && isOpen())
        close();
}

void NewPGiftUI::NewPGiftBtnResponse()
{
    if (BtnClick::btnname == "Close")
        ShowNewPGiftUI(false);
    else if (BtnClick::btnname == "Get")
        getNewPGiftRet();
}

void NewPGiftUI::getNewPGiftRet()
{
    if (libaoObj)
        libaoObj->setActive(false);
    if (profile().bGift1)
        return;
    profile().setGift1(true);
    GameR::weaponManager->SetGunActive(gun);
    GameR::weaponManager->EquipeGun(gun);
    pack.grant();
    ShowMessage::msg->showMsg("Successfully Got New Player Gift");
    ShowNewPGiftUI(false);
    // The menu needs its coins redrawn, while a match has to switch to the new gun at once.
    if (GameR::inMenuScene())
        GameR::refreshMenuCoins();
    else
        PlayUI::playUIScript->SwitchWp(gun);
}

} // namespace kf
