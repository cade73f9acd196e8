/*
 * Decides on opening whether there is a gun or a defense upgrade to advise, and closes at once if
 * there is neither. Closing goes through CloseUT, which either starts the match or merely closes,
 * depending on the state in preState and on the mode.
 */
#include "game/ui/menu/tabbed/upgrade/UpgradeTjUI.h"

#include "game/core/GameR.h"
#include "game/core/campaign/ModeManagerR.h"
#include "game/core/catalog/WeaponManagerR.h"
#include "game/core/text/GameStringR.h"
#include "game/ui/framework/BtnClick.h"
#include "game/ui/framework/ShowMessage.h"
#include "game/ui/menu/common/MenuActions.h"
#include "game/ui/menu/dialogs/WeaponRecommend.h"

namespace kf {

namespace {

bool inZombieMode()
{
    return GameR::modeManager->curMode == GameMode::ZombieMode;
}

} // namespace

void UpgradeTjUI::ShowUpgradeTj(bool bShow)
{
    if (!bShow)
        return hide();
    open();
    // ShowUpgrade2 stands first so that it runs in every mode. It loads the slider, which the OK
    // button later saves; swapped, OK could store a stale bar outside zombie mode.
    const bool advisesUpgrade = ShowUpgrade2() && inZombieMode();
    upgradeObj->setActive(advisesUpgrade);
    if (!ShowRecommandWp() && !advisesUpgrade)
        CloseUT();
}

bool UpgradeTjUI::ShowRecommandWp()
{
    curTjWeapon = WeaponRecommend::getRecommendWeaponIndex();
    tjObj->setActive(curTjWeapon >= 0);
    if (curTjWeapon >= 0)
        card.show(GUNS(curTjWeapon));
    return curTjWeapon >= 0;
}

void UpgradeTjUI::UpgradeDefenseTjBtnResponse()
{
    if (BtnClick::btnname != "OK")
        return;
    saveBar();
    CloseUT();
}

void UpgradeTjUI::CloseUT()
{
    if (preState == GameState::MAP || (preState == GameState::LEVELSELECT && inZombieMode()))
        loadScene();
    else
        close();
}

void UpgradeTjUI::loadScene()
{
    hide();
    // A second call finds the flag set and only hides the dialog, so one match is started.
    if (!std::exchange(loading, true))
        MenuActions::startMatch();
}

void UpgradeTjUI::UnlockWeaponCallback()
{
    if (curTjWeapon < 0)
        return;
    GameR::weaponManager->EquipeGun(GUNS(curTjWeapon));
    const std::string& name = GameR::weaponManager->weapon(GUNS(curTjWeapon)).name;
    ShowMessage::msg->showMsg(GameStringR::fill(GameStringR::unlockSuccessGunAndEquiped, name));
    // This overwrites curTjWeapon, so the equipping and the message come before it.
    if (!ShowRecommandWp())
        CloseUT();
}

} // namespace kf
