#pragma once

#include "game/ui/match/minimap/MapMarker.h"

namespace kf::content {

/// A marker on the radar, on a child of its own, which a scene without a radar destroys.
inline MapMarker& addMarker(Object& thing, std::string sprite, float size)
{
    auto& marker = thing.addChild("Marker").add<MapMarker>();
    marker.markerSprite = std::move(sprite);
    marker.markerSize = size;
    return marker;
}

inline MapMarker& markAsEnemy(Object& enemy)
{
    return addMarker(enemy, "dot", 9);
}

/// For what the player has to find and protect.
inline void markAsFriend(Object& thing)
{
    addMarker(thing, "dot_friend", 12);
}

} // namespace kf::content
