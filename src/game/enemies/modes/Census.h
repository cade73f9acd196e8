#pragma once

#include "engine/scene/Ref.h"
#include "game/enemies/roles/RoleState.h"

#include <vector>

namespace kf {

class Role;

/// Enemies in the order in which they were spawned.
using Enemies = std::vector<Ref<Role>>;

/// How many enemies are alive, and what they do.
struct Census {
    /// `fightingState` is the state that counts as fighting.
    static Census of(const Enemies& enemies, RoleState fightingState = RoleState::Fighting);

    int alive = 0;
    int fighting = 0;
    int randomWalk = 0;
    int hide = 0;
    /// Guarding a hostage, or on the way to one.
    int nursing = 0;
};

} // namespace kf
