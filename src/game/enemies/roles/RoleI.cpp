/*
 * Gives an animator-driven enemy a fresh destination whenever his state changes, drawn from the
 * hide points in `Hide` and by the base class otherwise, and sends him into `Fighting` by that
 * same path when hit.
 */
#include "game/enemies/roles/RoleI.h"

#include "game/enemies/Combat.h"

namespace kf {

void RoleI::ChangeRoleState(RoleState rs)
{
    SetRoleState(rs);
    RandomDestination();
}

void RoleI::RandomDestination()
{
    if (roleState == RoleState::Hide)
        drawDestination(hidePoints);
    else
        Role::RandomDestination();
}

void RoleI::UpdateRole()
{
    findTargets();
    PlayAi();
}

void RoleI::reactToHit()
{
    if (!seesPlayer())
        TowardTargetJustNow(towardPlayer);
    ChangeRoleState(RoleState::Fighting);
}

void RoleI::RoleDIe()
{
    Combat::payReward(hitedCount);
}

} // namespace kf
