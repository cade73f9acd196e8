/*
 * Turns world positions into places on a round minimap. A marker passes itself to `checkIn`, which
 * hides it or sets its place and opacity, while the frame update turns the map or the arrow by the
 * player's yaw. Both do nothing without a player transform.
 */
#include "game/ui/match/minimap/MapCanvasController.h"

#include "engine/platform/Log.h"
#include "game/ui/match/minimap/MapMarker.h"
#include "game/ui/match/minimap/MapParts.h"

namespace kf {

Ref<MapCanvasController> MapCanvasController::Instance()
{
    // The search by name runs only while the cached reference is empty.
    if (_instance)
        return _instance;
    const Ref<Object> gameplay = Object::findNamed("Game4");
    if (const Ref<Object> map = gameplay ? gameplay->find("Canvas/MiniMap") : nullptr)
        _instance = map->get<MapCanvasController>();
    return _instance;
}

void MapCanvasController::onCreate()
{
    innerMap = object().getInChildren<InnerMap>();
    mapArrow = object().getInChildren<MapArrow>();
    markerGroup = object().getInChildren<MarkerGroup>();
    if (!playerTransform)
        Log::error("You must specify the player transform");
    if (!mapArrow)
        Log::error("MapArrow component is missing from children");
    if (!markerGroup)
        Log::error("MerkerGroup component is missing. It must be a child of InnerMap");
    if (innerMap)
        innerMapRadius = innerMap->getMapRadius();
    else
        Log::error("InnerMap component is missing from children");
}

void MapCanvasController::onFrame()
{
    if (!playerTransform)
        return;
    const float yaw = playerTransform->euler().y;
    if (rotateMap)
        object().setRotation(angleAxis(yaw, Axis::forward));
    mapArrow->rotate(angleAxis(rotateMap ? 0 : -yaw, Axis::forward));
}

void MapCanvasController::checkIn(MapMarker& marker) const
{
    if (!playerTransform)
        return;
    const float rim = radarDistance * scale;
    const float reach = maxRadarDistance * scale;
    const float distance = distanceToPlayer(marker.getPosition());
    const bool beyondRim = distance > rim;
    // With a rim of 10, a reach of 20 and `hideOutOfRadius` off, a marker at 15 is pinned and one
    // at 25 is hidden.
    if (!marker.isActive || (beyondRim && (hideOutOfRadius || distance > reach)))
        return marker.hide();

    const Vec3 away = marker.getPosition() - playerTransform->position();
    // Half the marker's size comes off the radius so that a pinned marker stays inside the edge.
    // At half the rim distance, a radius of 50 and a size of 10 give 22.5.
    const float radius = std::min(distance / rim, 1.f) * (innerMapRadius - marker.markerSize / 2);
    marker.show();
    // World x and z become the map's x and y; height plays no part.
    marker.setLocalPos(normalized({away.x, away.z, 0}) * radius);
    // A marker that is beyond the rim and still shown implies `reach > rim`, so the divisor is
    // never zero. At 15, between 10 and 20, the opacity is 0.5.
    marker.setOpacity(beyondRim && useOpacity ? std::max(1 - (distance - rim) / (reach - rim), minimalOpacity) : 1);
}

} // namespace kf
