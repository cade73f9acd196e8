#pragma once

#include "engine/scene/Ref.h"

#include <string>
#include <vector>

namespace kf {

class Object;

/// One of the built-in maps.
class MapR {
public:
    /// Also ends the keys of the map's campaign levels and stars.
    std::string name;
    std::string spriteName;
    /// From 0; a map's number is one more.
    int index = 0;
    float price = 0;
    /// The videos, or the sniper level, that unlock it.
    int watchAdCount = 0;
    int passedLevel = 0;
    /// For each spot: it lies high above its area; the player may walk there.
    std::vector<bool> posPlayerAtUp;
    std::vector<bool> posPlayerMove;
    /// The map's object, during a match on it.
    Ref<Object> pref;

    /// Loads the saved state.
    void initMap();

    int playerPosCount() const { return int(posPlayerAtUp.size()); }
    bool Active() const { return active; }
    void setActive(bool value);
    int HasWatchedAdCount() const { return hasWatchedAdCount; }
    /// Reaches the disk with the next save.
    void setHasWatchedAdCount(int count);

private:
    bool active = false;
    int hasWatchedAdCount = 0;
};

} // namespace kf
