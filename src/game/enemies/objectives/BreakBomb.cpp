/*
 * Ends a bomb in one of two ways: the Breaked message removes it with a sound, while a lost match
 * puts an explosion in its place.
 */
#include "game/enemies/objectives/BreakBomb.h"

#include "engine/scene/Object.h"
#include "game/core/GameManagerR.h"
#include "game/core/GamePlayR.h"
#include "game/core/GameR.h"
#include "game/core/Messages.h"
#include "game/core/sound/GameSoundResPlayR.h"

namespace kf {

BreakBomb::BreakBomb()
{
    listen(Messages::Breaked, [this] { Breaked(); });
}

void BreakBomb::Breaked()
{
    bBreaked = true;
    GamePlayR::gameSoundResPlay->PlayGoodOne();
    object().destroy();
}

void BreakBomb::onFrame()
{
    if (bDestroy || !GameR::gameManager->bGameOver || GameR::gameManager->bWin)
        return;
    explosionEffect.instantiate(object().position(), Quat());
    // With the flag set, a later onFrame() returns early, so the explosion is made once.
    bDestroy = true;
    object().destroy();
}

} // namespace kf
