/*
 * Starts a competitive match with the chosen number of gunmen, and lets them be made in that mode
 * only.
 */
#include "game/enemies/modes/GangsterQModeManager.h"

#include "game/core/GameR.h"
#include "game/core/campaign/ModeManagerR.h"
#include "game/enemies/modes/BreakBombModeManager.h"

namespace kf {

void GangsterQModeManager::CreateQGangsters()
{
    BreakBombModeManager::breakingBomb = false;
    beginMatch();
    gangstersCount = eCount;
    CreateQG();
}

void GangsterQModeManager::MakeGangsters(Vec3 position)
{
    if (GameR::modeManager->curMode == GameMode::CompetitiveMode)
        GunmanModeManager::MakeGangsters(position);
}

void GangsterQModeManager::onAllKilled()
{
    nextWaveOrWin();
    // CheckQGangsters() returns before its own role log in this case, so zeros are logged here.
    logRoles({});
}

} // namespace kf
