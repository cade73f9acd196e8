#pragma once

#include "engine/scene/Ref.h"

#include <string>
#include <utility>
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

    /// Plain access to the fields; the setters change memory only.
    const std::string& getName() const { return name; }
    const std::string& getSpriteName() const { return spriteName; }
    int getIndex() const { return index; }
    float getPrice() const { return price; }
    const Ref<Object>& getPref() const { return pref; }
    void setName(std::string value) { name = std::move(value); }
    void setIndex(int value) { index = value; }
    void setPrice(float value) { price = value; }
    void setSpriteName(std::string value) { spriteName = std::move(value); }
    void setPref(Ref<Object> value) { pref = std::move(value); }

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
