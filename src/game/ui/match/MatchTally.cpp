/*
 * Gathers the figures of the current mode's manager into one struct, so that the display and the
 * result screen need not know the managers. Counts and times are copied at the call, but `level`
 * points at the manager's own static variable, and writing through it changes the level to play.
 */
#include "game/ui/match/MatchTally.h"

#include "game/core/GameR.h"
#include "game/core/campaign/ModeManagerR.h"
#include "game/enemies/modes/BreakBombModeManager.h"
#include "game/enemies/modes/EliteQModeManager.h"
#include "game/enemies/modes/GangsterManagerS.h"
#include "game/enemies/modes/GangsterQModeManager.h"
#include "game/enemies/modes/HostageRescueModeManager.h"
#include "game/enemies/modes/ZombieQModeManager.h"

namespace kf {

namespace {

template <class Manager>
MatchTally tallyOf(std::optional<int> enemies, int* level = nullptr, std::optional<float> timeLimit = {})
{
    // Works for managers that name their static counters alike; what differs between them comes in
    // as arguments.
    return {Manager::killedCount, Manager::headshots, Manager::playTime, enemies, level, timeLimit};
}

template <class Manager>
MatchTally missionTally()
{
    return tallyOf<Manager>(Manager::gangstersCount, &Manager::curSelectLevel, Manager::timeLimit);
}

} // namespace

std::optional<MatchTally> MatchTally::current()
{
    using Sniper = GangsterManagerS;
    using Zombies = ZombieQModeManager;
    switch (GameR::modeManager->curMode) {
    case GameMode::CompetitiveMode:
    case GameMode::KnifeMode:
        return tallyOf<GangsterQModeManager>(GangsterQModeManager::gangstersCount);
    case GameMode::ZombieMode:
        // Bosses count as enemies: 20 zombies, 2 medium bosses and 1 boss make 23.
        return tallyOf<Zombies>(Zombies::zombiesCount + Zombies::mediumBossCount + Zombies::bossCount,
                                &Zombies::curSelectLevel);
    case GameMode::EliteMode:
        return tallyOf<EliteQModeManager>(std::nullopt);
    case GameMode::SniperMode:
        // This manager names its counters differently, so the fields are listed by hand and must
        // follow the order in MatchTally.
        return MatchTally{Sniper::gCountKilled_DefaultMode,   Sniper::headshots,       Sniper::playTime,
                          Sniper::gCountOneLevel_DefaultMode, &Sniper::curSelectLevel, Sniper::timeLimit};
    case GameMode::HostageRescue:
        return missionTally<HostageRescueModeManager>();
    case GameMode::BreakBomb:
        return missionTally<BreakBombModeManager>();
    case GameMode::MixedMode:
        break;
    }
    return std::nullopt;
}

} // namespace kf
