/*
 * Briefs the player on the level held in `ZombieQModeManager::curSelectLevel`, with its enemy
 * counts in three tasks, and then leads on or back. "Start" hides the briefing and opens
 * `UpgradeTjUI`, while "Close" just closes it.
 */
#include "game/ui/menu/tabbed/road/LevelInfoUI.h"

#include "engine/widgets/Label.h"
#include "game/core/GameR.h"
#include "game/core/campaign/MapManagerR.h"
#include "game/core/campaign/Numerical.h"
#include "game/core/text/GameStringR.h"
#include "game/enemies/modes/ZombieQModeManager.h"
#include "game/ui/framework/BtnClick.h"
#include "game/ui/menu/tabbed/upgrade/UpgradeTjUI.h"

namespace kf {

void LevelInfoUI::ShowLevelInfo()
{
    open();
    // Must be set before the briefing opens; `LevelUI` stores the pressed level there just before
    // calling.
    const int level = ZombieQModeManager::curSelectLevel;
    task1->text = GameStringR::fill(GameStringR::task1, NumericalZombieModeManager::getEnemyCountUnBoss(level));
    task2->text = GameStringR::fill(GameStringR::task2, NumericalZombieModeManager::getEnemyCountMediumBoss(level));
    task3->text = GameStringR::fill(GameStringR::task3, NumericalZombieModeManager::getEnemyCountBoss(level));
    // The title names the current map, so it is the same for all of that map's levels.
    title->text = GameR::mapManager->GetCurMap().name;
}

void LevelInfoUI::LevelSelectedBtnResponse()
{
    if (BtnClick::btnname == "Start") {
        hide();
        UpgradeTjUI::upgradeTjUIScript->ShowUpgradeTj(true);
    } else if (BtnClick::btnname == "Close") {
        close();
    }
}

} // namespace kf
