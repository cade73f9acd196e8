/*
 * Offers the defense bar from the attributes page: opening loads the saved bar, and OK closes the
 * dialog, saves the slider and shows "3Nature" again.
 */
#include "game/ui/menu/tabbed/upgrade/UpgradeUI.h"

#include "engine/platform/Log.h"
#include "game/ui/framework/BtnClick.h"
#include "game/ui/menu/tabbed/AESWComm.h"

namespace kf {

void UpgradeUI::ShowUpgrade(bool bShow)
{
    if (!bShow)
        return hide();
    open();
    ShowUpgrade2();
}

void UpgradeUI::QUpgradeDefenseBtnResponse()
{
    if (BtnClick::btnname != "OK")
        return;
    close();
    saveBar();
    AESWComm::aeswComm->ShowCommBtn("3Nature");
}

void UpgradeUI::ClickOut()
{
    Log::info("ClickOut");
}

} // namespace kf
