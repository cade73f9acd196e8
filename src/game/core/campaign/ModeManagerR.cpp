/*
 * Starts the enemies of the chosen mode and keeps campaign progress in Prefs. The sniper, bomb and
 * hostage levels are read from Prefs at each call, under keys that end in the map's name, while
 * the zombie level is one number for all maps and is also held in memory. Raising the zombie or
 * sniper level can open further maps through `GameR::mapManager`, so that must exist before those
 * setters run.
 */
#include "game/core/campaign/ModeManagerR.h"

#include "engine/storage/Prefs.h"
#include "game/core/GameR.h"
#include "game/core/PlayerR.h"
#include "game/core/campaign/MapManagerR.h"
#include "game/enemies/modes/BreakBombModeManager.h"
#include "game/enemies/modes/EliteQModeManager.h"
#include "game/enemies/modes/GangsterManagerS.h"
#include "game/enemies/modes/GangsterQModeManager.h"
#include "game/enemies/modes/HostageRescueModeManager.h"
#include "game/enemies/modes/ZombieQModeManager.h"

#include <algorithm>
#include <optional>

namespace kf {

namespace {

constexpr std::string_view zombieLevelKey = "ZombieModeLevel";
constexpr int zombieLevelsPerMap = 10;

// The map's name is part of the key, so renaming a map cuts it off from its saved progress.
std::string mapKey(const char* prefix, int mapIndex)
{
    return prefix + GameR::mapManager->GetMapByIndex(mapIndex).name;
}

// Levels count from 1, so a missing or lower saved value reads as 1.
int savedLevel(std::string_view key)
{
    return std::max(Prefs::getInt(key, 1), 1);
}

// Level 12 of a map named X gets a key ending in "X12". Other modes get no key, which makes
// `getStars` return 0 and `setStars` do nothing.
std::optional<std::string> starsKey(GameMode mode, int mapIndex, int level)
{
    if (mode != GameMode::BreakBomb && mode != GameMode::HostageRescue)
        return std::nullopt;
    return mapKey(mode == GameMode::BreakBomb ? "BombBreakModeStars" : "HostageRescueModeStars", mapIndex)
           + std::to_string(level);
}

} // namespace

ModeManagerR::ModeManagerR() : zombieModeLevel(savedLevel(zombieLevelKey)) { }

void ModeManagerR::SetZombieModeLevel(int level)
{
    Prefs::saveInt(zombieLevelKey, zombieModeLevel = level);
    for (MapR& map : GameR::mapManager->maps) {
        // Map 2 opens at zombie level 20. Map 0 is left out because its threshold would be 0, and
        // open maps are skipped to spare a needless save.
        if (!map.Active() && map.index > 0 && level >= map.index * zombieLevelsPerMap)
            map.setActive(true);
    }
}

int ModeManagerR::getSniperModeLevel(int mapIndex) const
{
    return savedLevel(mapKey("SniperModeLevel", mapIndex));
}

int ModeManagerR::getBombBreakModeLevel(int mapIndex) const
{
    return savedLevel(mapKey("BombBreakModeLevel", mapIndex));
}

int ModeManagerR::getHostageRescueModeLevel(int mapIndex) const
{
    return savedLevel(mapKey("HostageRescueModeLevel", mapIndex));
}

void ModeManagerR::setSniperModeLevel(int mapIndex, int level)
{
    // Unlike the bomb and hostage setters, this one also has the map manager check the new level
    // for maps to unlock.
    GameR::mapManager->CheckUnlLockMap(level);
    Prefs::setInt(mapKey("SniperModeLevel", mapIndex), level);
}

void ModeManagerR::setBombBreakModeLevel(int mapIndex, int level)
{
    Prefs::setInt(mapKey("BombBreakModeLevel", mapIndex), level);
}

void ModeManagerR::setHostageRescueModeLevel(int mapIndex, int level)
{
    Prefs::setInt(mapKey("HostageRescueModeLevel", mapIndex), level);
}

int ModeManagerR::getStars(GameMode mode, int mapIndex, int level) const
{
    const auto key = starsKey(mode, mapIndex, level);
    return key ? Prefs::getInt(*key) : 0;
}

void ModeManagerR::setStars(GameMode mode, int mapIndex, int level, int stars)
{
    if (const auto key = starsKey(mode, mapIndex, level))
        Prefs::saveInt(*key, stars);
}

void ModeManagerR::ensureSniperLevel()
{
    // A level below 1 means none was chosen. `curMapIndex` counts from 1 and the getter from 0,
    // hence the subtraction.
    if (GangsterManagerS::curSelectLevel < 1)
        GangsterManagerS::curSelectLevel = getSniperModeLevel(GameR::mapManager->curMapIndex - 1);
}

void ModeManagerR::CreateModeRoles()
{
    switch (curMode) {
    case GameMode::KnifeMode:
        // Knife matches switch to the secondary gun before anyone spawns, then share the
        // competitive mode's spawner.
        profile().setCurSelectedGun(profile().curSelectedSubGun);
        [[fallthrough]];
    case GameMode::CompetitiveMode:
        return GangsterQModeManager::gangsterQModeManager->CreateQGangsters();
    case GameMode::ZombieMode:
        return ZombieQModeManager::zombieQModeManager->CreateQZombies();
    case GameMode::EliteMode:
        return EliteQModeManager::eliteQModeManager->CreateQGAndZ();
    case GameMode::SniperMode:
        // The level must be settled before `makeGangsters` starts.
        ensureSniperLevel();
        return GangsterManagerS::gangsterManagerScript->makeGangsters();
    case GameMode::HostageRescue:
        return HostageRescueModeManager::hostageRescueModeManager->CreateQGangsters();
    case GameMode::BreakBomb:
        return BreakBombModeManager::breakBombModeManager->CreateQGangsters();
    case GameMode::MixedMode:
        return;
    }
}

} // namespace kf
