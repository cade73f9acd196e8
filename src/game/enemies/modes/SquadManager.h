#pragma once

#include "game/enemies/modes/WaveManager.h"

#include <span>

namespace kf {

class Terrorist;

/// A wave manager whose waves hold gunmen, and that hands out fighting, patrolling and hiding by quota.
class SquadManager : public WaveManager {
public:
    std::vector<Template> gangsterAK47;
    std::vector<Template> gangsterM4;

    int fightingGCount = 0;
    int randomWalkGCount = 0;
    int hideGCount = 0;

protected:
    using WaveManager::WaveManager;

    /// A quota for which the wave has no room keeps its last value.
    void drawQuotas(int ai, int waveSize);
    /// With either rifle; it still needs its numbers.
    Terrorist& spawnGunman(Vec3 position) const;
    /// Fills the quotas that `census` leaves open, in the order of `squad`. Fighters are put into `fightingState`.
    void assignRoles(std::span<const Ref<Role>> squad, Census census, RoleState fightingState) const;
    static void logRoles(const Census& census);
};

} // namespace kf
