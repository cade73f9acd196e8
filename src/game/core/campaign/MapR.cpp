/*
 * Loads and stores a map's unlocked flag and watched-video count under keys ending in
 * `spriteName`, which must therefore be set before `initMap` runs.
 */
#include "game/core/campaign/MapR.h"

#include "engine/storage/Prefs.h"

namespace kf {

void MapR::initMap()
{
    active = Prefs::getBool("M.active" + spriteName);
    hasWatchedAdCount = Prefs::getInt("M.hasWatchedAdCount" + spriteName);
}

void MapR::setActive(bool value)
{
    Prefs::saveBool("M.active" + spriteName, active = value);
}

void MapR::setHasWatchedAdCount(int count)
{
    Prefs::setInt("M.hasWatchedAdCount" + spriteName, hasWatchedAdCount = count);
}

} // namespace kf
