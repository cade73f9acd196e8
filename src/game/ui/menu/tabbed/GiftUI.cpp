/*
 * Offers a one-time gift of guns and supplies, and hides its button once the gift counts as taken.
 * `taken` decides whether the dialog opens, while the grant itself goes by the profile's flag
 * alone.
 */
#include "game/ui/menu/tabbed/GiftUI.h"

#include "game/core/GameR.h"
#include "game/core/PlayerR.h"
#include "game/core/catalog/WeaponManagerR.h"
#include "game/core/text/GameStringR.h"
#include "game/ui/framework/BtnClick.h"
#include "game/ui/framework/ShowMessage.h"

#include <algorithm>
#include <array>

namespace kf {

void GiftUI::onStart()
{
    if (GameR::gameState != GameState::MODE)
        ShowGiftUI();
}

void GiftUI::onFrame()
{
    // `bShowLiBao` drops after the first hiding, so the ownership check stops running on later
    // frames.
    if (bShowLiBao && taken()) {
        liBaoObj->setActive(false);
        bShowLiBao = false;
    }
}

bool GiftUI::taken() const
{
    const auto owned = [](GUNS gun) { return GameR::weaponManager->weapon(gun).active; };
    // One active gun is enough: owning the AK47 counts as taken even while `bGift3` is false.
    return profile().bGift3 || std::ranges::any_of(std::array{gift3_gun1, gift3_gun2, gift3_gun3, gift3_gun4}, owned);
}

void GiftUI::ShowGiftUI()
{
    if (!taken())
        open();
}

void GiftUI::GiftBtnResponse()
{
    if (BtnClick::btnname == "Close")
        close();
    else if (BtnClick::btnname == "Get")
        getGiftRet3();
}

void GiftUI::getGiftRet3()
{
    if (profile().bGift3)
        return;
    // The flag is set before anything is granted, so another call returns early.
    profile().setGift3(true);
    // The last one ends up in hand.
    for (const GUNS gun : {gift3_gun2, gift3_gun3, gift3_gun1, gift3_gun4}) {
        GameR::weaponManager->SetGunActive(gun);
        GameR::weaponManager->EquipeGun(gun);
    }
    pack.grant();
    ShowMessage::msg->showMsg(GameStringR::getGift3Success);
    close();
    GameR::refreshMenuCoins();
}

} // namespace kf
