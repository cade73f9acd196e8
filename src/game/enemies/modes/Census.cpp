/*
 * Sorts the living enemies of a list by what they are doing.
 */
#include "game/enemies/modes/Census.h"

#include "game/enemies/roles/Role.h"

namespace kf {

Census Census::of(const Enemies& enemies, RoleState fightingState)
{
    Census census;
    for (const Ref<Role>& enemy : enemies) {
        if (!enemy || enemy->dead())
            continue;
        const RoleState state = enemy->roleState;
        // Raised for each living enemy whatever his state, so the counts below can add up to less
        // than this.
        ++census.alive;
        census.fighting += state == fightingState;
        census.randomWalk += state == RoleState::RandomWalk;
        census.hide += state == RoleState::Hide;
        census.nursing += state == RoleState::SeekHostage || state == RoleState::NurseHostage;
    }
    return census;
}

} // namespace kf
