/*
 * Ends the match once, as soon as `crystalBlood` is below 0; at exactly 0 the match goes on.
 */
#include "game/player/world/TargetCamera.h"

#include "game/core/PlayerR.h"
#include "game/enemies/modes/ZombieQModeManager.h"
#include "game/ui/match/OverUI.h"

namespace kf {

void TargetCamera::onFrame()
{
    if (!bLive || ZombieQModeManager::crystalBlood >= 0)
        return;
    bLive = false;
    profile().setBlood(0);
    OverUI::EndMatch(false, OverUI::timeUp);
}

} // namespace kf
