#include "game/player/world/TargetCamera.h"

#include "game/core/GameManagerR.h"
#include "game/core/GameR.h"
#include "game/core/PlayerR.h"
#include "game/core/campaign/ModeManagerR.h"
#include "game/enemies/modes/ZombieQModeManager.h"
#include "game/ui/match/OverUI.h"

namespace kf {

void TargetCamera::onFrame()
{
    // The crystal's health outlives its match.
    const bool defending = GameR::modeManager->curMode == GameMode::ZombieMode && !GameR::gameManager->bGameOver;
    if (!bLive || !defending || ZombieQModeManager::crystalBlood >= 0)
        return;
    bLive = false;
    profile().setBlood(0);
    OverUI::EndMatch(false, OverUI::timeUp);
}

} // namespace kf
