/*
 * Builds the minimap on a canvas of its own below the gameplay object and returns the map, so that
 * the display can show and hide it. The dial, the arrow and the marker group are nested in it, and
 * `MapCanvasController` gets the player to follow and the distances.
 */
#include "content/ui/Kit.h"
#include "content/ui/match/Parts.h"
#include "engine/platform/Application.h"
#include "game/ui/framework/LayoutFixUps.h"
#include "game/ui/match/minimap/MapCanvasController.h"
#include "game/ui/match/minimap/MapParts.h"

namespace kf::content {

Object& match::addMinimap(Object& gameplay, Object& player)
{
    Object& canvas = gameplay.addChild("Canvas");
    UiRoot::setUp(canvas, 1);
    Object& map = canvas.addChild("MiniMap");
    map.add<AdjustMinMap>().rect = map.add<Widget>();

    // The dial takes only the top right of the rectangle that `AdjustMinMap` gives the map.
    const float diameter = 120 * UiRoot::pixelsPerUnit();
    const float mapSide = AdjustMinMap::side * float(Screen::height) / UiRoot::designSize.y;
    // Half the difference between the sides moves the dial from the centre into the corner. With a
    // map of 300 and a dial of 120 the offset is 90, so the dial spans 30 to 150 and touches the
    // edge.
    Object& dial = kit::sprite(map, "InnerMap", "minimap", Vec2{(mapSide - diameter) / 2}, Vec2{diameter}).object();
    dial.add<InnerMap>();
    kit::sprite(dial, "Arrow", "minimap_arrow", {0, 0}, Vec2{diameter * 0.95f}).object().add<MapArrow>();
    dial.addChild("MarkerGroup").add<MarkerGroup>();

    MapCanvasController& controller = map.add<MapCanvasController>();
    controller.playerTransform = player;
    controller.radarDistance = 55;
    controller.maxRadarDistance = 200;
    controller.hideOutOfRadius = false;
    return map;
}

} // namespace kf::content
