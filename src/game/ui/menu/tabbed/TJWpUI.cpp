/*
 * Offers one gun and returns to play: "OK" only closes, while "Unlock" also switches to the gun
 * once `buyGun` returns true. Otherwise the offer stays open. `curTjWeapon` carries the gun from
 * showing to buying and switching.
 */
#include "game/ui/menu/tabbed/TJWpUI.h"

#include "game/ui/framework/BtnClick.h"
#include "game/ui/match/PlayUI.h"
#include "game/ui/menu/common/MenuActions.h"

namespace kf {

void TJWpUI::ShowRecommandWp(GUNS gun)
{
    open();
    card.show(curTjWeapon = gun);
}

void TJWpUI::TJWpBtnResponse()
{
    if (BtnClick::btnname == "OK")
        CloseRecommandUI();
    else if (BtnClick::btnname == "Unlock" && MenuActions::buyGun(curTjWeapon))
        UnlockWeaponCallback2();
}

void TJWpUI::CloseRecommandUI()
{
    hide();
    PlayUI::playUIScript->ShowPlay(true);
}

void TJWpUI::UnlockWeaponCallback2()
{
    CloseRecommandUI();
    PlayUI::playUIScript->SwitchWp(curTjWeapon);
}

} // namespace kf
