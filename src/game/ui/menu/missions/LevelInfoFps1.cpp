#include "game/ui/menu/missions/LevelInfoFps1.h"

#include "engine/platform/Text.h"
#include "engine/widgets/Label.h"
#include "game/core/GameR.h"
#include "game/core/campaign/ModeManagerR.h"
#include "game/core/campaign/Numerical.h"
#include "game/enemies/modes/BreakBombModeManager.h"
#include "game/enemies/modes/HostageRescueModeManager.h"
#include "game/ui/menu/missions/MissionsClick.h"
#include "game/ui/menu/missions/StoreFps1.h"

namespace kf {

void LevelInfoFps1::ShowLevelInfo(bool show)
{
    if (!show)
        return hide();
    open();
    if (GameR::modeManager->curMode == GameMode::BreakBomb) {
        using Table = NumericalBreakBombModeManager;
        const int level = BreakBombModeManager::curSelectLevel;
        showTasks("Defuse Bombs:", Table::getNeedBreakBombCount(level), Table::getGangstersCount(level));
    } else if (GameR::modeManager->curMode == GameMode::HostageRescue) {
        using Table = NumericalHostageRescueModeManager;
        const int level = HostageRescueModeManager::curSelectLevel;
        showTasks("Rescue Hostages:", Table::getNeedRescueHostageCount(level), Table::getGangstersCount(level));
    }
}

void LevelInfoFps1::showTasks(std::string objective, int count, int gangsters)
{
    task->text = std::move(objective) + toText(count);
    task2->text = "Kill Gangsters:" + toText(gangsters);
}

void LevelInfoFps1::OnClick()
{
    answerClick([this](const std::string& name) {
        if (name == "PlayBtn") {
            StoreFps1::storeScript->ShowProgressUI();
        } else if (name == "CloseBtn") {
            ShowLevelInfo(false);
            StoreFps1::storeScript->ShowLevel(true);
        }
        return Click::Audible;
    });
}

} // namespace kf
