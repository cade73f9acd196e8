/*
 * Builds the maps from a fixed table and works out where on the current map a match is played.
 * `curSpot` joins the map's spots with the mode and sniper level held by the mode manager and
 * `GangsterManagerS`, so the mode manager must exist before it is called.
 */
#include "game/core/campaign/MapManagerR.h"

#include "game/core/Clearing.h"
#include "game/core/GameR.h"
#include "game/core/Tags.h"
#include "game/core/campaign/ModeManagerR.h"
#include "game/enemies/modes/GangsterManagerS.h"

#include <algorithm>

namespace kf {

namespace {

struct BuiltInMap {
    const char* name;
    const char* spriteName;
    float price;
    int watchAdCount;
    int passedLevel;
    /// A letter for each spot: high (H) or on the ground (g).
    std::string_view spots;
    bool mayMove;
};

// Each row needs at least one `g`, because hostage rescue searches for the first. "HgHHggggg"
// makes nine spots, with those at 0, 2 and 3 high up.
constexpr BuiltInMap builtInMaps[MapManagerR::mapCount] = {
    {"Sea Fortress", "map1", 0.99f, 3, 0, "HHgggggHH", false},
    {"Federal Prison", "map2", 1.99f, 3, 7, "HgHHggggg", true},
    {"Dungeon", "map3", 2.99f, 4, 14, "ggggggggg", true},
    {"Command Post", "map4", 3.99f, 6, 20, "HHgHHHHHH", true},
    {"map5", "map3t", 4.99f, 7, 0, "g", true},
};

} // namespace

MapManagerR::MapManagerR()
{
    for (const BuiltInMap& builtIn : builtInMaps) {
        MapR& map = maps.emplace_back();
        map.name = builtIn.name;
        // Counts from 0, whereas `curMapIndex` counts from 1.
        map.index = int(maps.size()) - 1;
        map.spriteName = builtIn.spriteName;
        map.price = builtIn.price;
        map.watchAdCount = builtIn.watchAdCount;
        map.passedLevel = builtIn.passedLevel;
        for (const char spot : builtIn.spots) {
            map.posPlayerAtUp.push_back(spot == 'H');
            map.posPlayerMove.push_back(builtIn.mayMove);
        }
        map.setActive(true);
        map.initMap();
    }
}

std::string MapManagerR::curSceneName() const
{
    return "map" + std::to_string(curMapIndex);
}

Spot MapManagerR::curSpot()
{
    const MapR& map = GetCurMap();
    ModeManagerR& modes = *GameR::modeManager;
    // Must come before `curSelectLevel` is read, since it may set the level.
    if (modes.curMode == GameMode::SniperMode)
        modes.ensureSniperLevel();
    const int chosen = GangsterManagerS::curSelectLevel;
    const int level = chosen >= 1 ? chosen : modes.getSniperModeLevel(curMapIndex - 1);
    // Levels beyond the last spot start over: with nine spots, level 11 gives (11 - 1) % 9 = 1.
    const int k = (level - 1) % map.playerPosCount();
    const Spot spot{k, map.posPlayerAtUp[k], map.posPlayerMove[k]};
    // A hostage is freed only from within 2.5 m, so a rescuer must be on the ground and free to walk.
    if (modes.curMode == GameMode::HostageRescue && (spot.lookDown || !spot.mayMove))
        return {int(std::find(map.posPlayerAtUp.begin(), map.posPlayerAtUp.end(), false) - map.posPlayerAtUp.begin())};
    return spot;
}

void MapManagerR::setMapsRref(std::span<const Ref<Object>> objects)
{
    // More objects than maps makes `at` throw; with fewer, the remaining maps keep their `pref`.
    for (std::size_t i = 0; i < objects.size(); ++i)
        maps.at(i).pref = objects[i];
}

void MapManagerR::CheckUnlLockMap(int level)
{
    // The first and the last map are not earned by levels.
    for (MapR& map : std::span(maps).subspan(1, mapCount - 2)) {
        // Level 14 is enough for maps that ask for 7 or 14, but not for 20.
        if (!map.Active() && map.passedLevel <= level)
            map.setActive(true);
    }
}

void MapManagerR::UnlockAllMaps()
{
    for (MapR& map : maps)
        map.setActive(true);
}

void MapManagerR::ClearAllMaps()
{
    destroyTagged({Tags::MAP});
}

int MapManagerR::getZombieModeMap(int level)
{
    // Levels count from 1 and repeat after ten: level 1 gives 9 + 1 = 10, level 10 gives 15, and
    // level 11 gives 10 again.
    constexpr int mapMaping[] = {9, 10, 7, 8, 5, 6, 11, 12, 13, 14};
    return mapMaping[std::size_t(level - 1) % std::size(mapMaping)] + 1;
}

} // namespace kf
