/*
 * Decides in each step whether the player runs, from the key, the player's state and the stamina.
 * `sprintActive` is the wish and `canRun` the result.
 */
#include "game/player/movement/Sprint.h"

#include "engine/scene/Time.h"
#include "game/player/body/FPSPlayer.h"
#include "game/player/controls/FireBtnClick.h"
#include "game/player/movement/FPSRigidBodyWalker.h"
#include "game/player/weapons/PlayerWeapons.h"
#include "game/player/weapons/WeaponBehavior.h"
#include "game/ui/match/PlayUI.h"

#include <algorithm>

namespace kf {

void Sprint::step()
{
    key.step(Input::held(walker.rig.player->keys.sprint) && walker.pushingAhead(), sprintMode, sprintActive);
    // These end the wish itself, whereas `isAble` only withholds the running: after a jump the
    // sprint goes on if the wish still stands.
    if (cancelSprint || isInterrupted() || !walker.pushingAhead())
        sprintActive = false;
    cancelSprint = false;

    // The previous value is kept to notice the end of a run. Stamina has to be settled before that
    // check, because exhaustion clears `canRun` too.
    const bool ran = std::exchange(canRun, sprintActive && isAble());
    if (limitedSprint)
        spendStamina();
    if (ran && !canRun)
        sprintStopTime = Time::now();
}

bool Sprint::isInterrupted() const
{
    const PlayerRig& rig = walker.rig;
    return Input::held(rig.player->keys.reload) || (PlayUI::playUIScript->bZoom && rig.holder->current().canZoom)
           || (FireBtnClick::bPressedFireBtn && rig.player->zoomed);
}

bool Sprint::isAble() const
{
    return !walker.rig.player->zoomed && !walker.stance.crouched && !walker.air.jumping && !walker.climbing
           && !walker.water.swimming;
}

void Sprint::spendStamina()
{
    // Rest restores stamina as fast as running spends it. After exhaustion at 5 s, one second of
    // rest leaves 4 s spent, enough for one more second of running.
    staminaSpent = std::max(0.f, staminaSpent + (canRun ? Time::delta() : -Time::delta()));
    if (!canRun || staminaSpent < staminaForSprint)
        return;
    sprintActive = canRun = false;
    Audio::playAt(catchBreath, walker.rig.camera->position());
}

} // namespace kf
