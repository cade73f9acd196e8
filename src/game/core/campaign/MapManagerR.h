#pragma once

#include "game/core/campaign/MapR.h"

#include <span>

namespace kf {

/// Where on its map a match is played.
struct Spot {
    /// Picks the nodes "PlayerPos" and "Pos" of the map.
    int index = 0;
    bool lookDown = false;
    bool mayMove = true;
};

/// The five maps and the one to play.
class MapManagerR {
public:
    static constexpr int mapCount = 5;

    std::vector<MapR> maps;
    /// The current map's number, from 1.
    int curMapIndex = 2;
    /// The map that the unlock dialog is about.
    MapR* curUnlockMap = nullptr;

    /// Every start unlocks every map.
    MapManagerR();

    int GetCurMapIndex() const { return curMapIndex; }
    void SetCurMapIndex(int number) { curMapIndex = number; }
    MapR& GetCurMap() { return GetMapByIndex(curMapIndex - 1); }
    /// From 0.
    MapR& GetMapByIndex(int i) { return maps.at(i); }
    void SetCurUnlockMap(MapR& map) { curUnlockMap = &map; }
    /// The match scene of the current map.
    std::string curSceneName() const;
    /// The spot of the match in every mode, picked by the sniper level: the one chosen last, or else the map's saved
    /// one, which a sniper match then keeps as chosen. A hostage is freed only from near by, so hostage rescue plays on
    /// the first spot on the ground, walking.
    Spot curSpot();

    void setMapsRref(std::span<const Ref<Object>> objects);
    /// Unlocks the maps that this sniper level earns.
    void CheckUnlLockMap(int level);
    void UnlockAllMaps();
    void ClearAllMaps();
    static int getZombieModeMap(int level);
    /// Has nothing to do: each map is a scene of its own.
    void CreateMap() { }
};

} // namespace kf
