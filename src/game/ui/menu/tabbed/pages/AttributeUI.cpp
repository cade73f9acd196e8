/*
 * Fills the records page from the profile and the mode manager each time it is shown, and leads
 * from its upgrade buttons to `UpgradeUI`. Nothing here follows later changes, so
 * `ShowAttribute(true)` has to be called again to refresh the page.
 */
#include "game/ui/menu/tabbed/pages/AttributeUI.h"

#include "engine/platform/Log.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "game/core/GameR.h"
#include "game/core/PlayerR.h"
#include "game/core/campaign/ModeManagerR.h"
#include "game/core/text/GameStringR.h"
#include "game/ui/framework/BtnClick.h"
#include "game/ui/menu/tabbed/upgrade/UpgradeUI.h"

namespace kf {

namespace {

std::string competitiveRecord(const PlayerR& player)
{
    // The marks are replaced one after another in the same text. The counts put in hold no
    // letters, so a later mark can't match inside them.
    std::string text(GameStringR::TJResult);
    for (const auto& [mark, count] :
         {std::pair{"a", player.CWin}, {"b", player.CLost}, {"c", player.CKills}, {"d", player.CHeadShots}})
        text = replaced(text, mark, toText(count));
    return text;
}

} // namespace

void AttributeUI::onDestroy()
{
    Log::info("Weapon UI Destroy");
}

void AttributeUI::ShowAttribute(bool bShow)
{
    attributeObj->setActive(bShow);
    if (!bShow)
        return;
    cmode->text = competitiveRecord(profile());
    emode->text = std::string(GameStringR::TJBestResult) + toText(profile().EKills);
    zmode->text = "LV:" + toText(int(GameR::modeManager->zombieModeLevel));
    level->text = toText(profile().level);
    defense->setValue(profile().levelUpgrade);
}

void AttributeUI::AttributeBtnResponse()
{
    // Only the start of the name counts, so several buttons can share this action.
    if (BtnClick::btnname.starts_with("Upgrade"))
        UpgradeUI::upgradeUIScript->ShowUpgrade(true);
}

} // namespace kf
