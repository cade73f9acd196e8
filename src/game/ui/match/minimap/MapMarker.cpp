/*
 * Gives a scene object its picture on the minimap. At start it creates a sprite under the map's
 * marker group, and on later frames it hands itself to the map controller, which calls back to
 * show, place, fade or hide that sprite.
 */
#include "game/ui/match/minimap/MapMarker.h"

#include "engine/platform/Log.h"
#include "engine/widgets/Sprite.h"
#include "game/enemies/sniper/GangsterS.h"
#include "game/ui/framework/AdjustGui.h"
#include "game/ui/match/minimap/MapCanvasController.h"
#include "game/ui/match/minimap/MapParts.h"

namespace kf {

void MapMarker::onStart()
{
    // Scaled in place, because the controller reads the size too when it keeps markers inside the
    // rim.
    markerSize *= AdjustGui::yScale;
    if (markerSprite.empty())
        Log::error(" Please, specify the marker sprite.");
    const Ref<MapCanvasController> map = MapCanvasController::Instance();
    if (!map)
        return object().destroy();
    markerImage = map->MarkerGroup_()->MarkerGroupRect().addChild("Marker").add<Sprite>();
    markerImage->spriteName = markerSprite;
    markerImage->size = Vec2{markerSize};
    hide();
}

void MapMarker::onFrame()
{
    // Cleared before `checkIn`, which hides inactive markers, so the picture goes in the same
    // frame.
    if (g && g->gState == GangsterStateS::Die)
        isActive = false;
    if (!markerImage)
        return;
    MapCanvasController::Instance()->checkIn(*this);
    markerImage->object().setRotation({1, 0, 0, 0});
}

void MapMarker::onDestroy()
{
    // The sprite hangs below the marker group, not below this object, so it has to be destroyed
    // separately.
    if (markerImage)
        markerImage->object().destroy();
}

bool MapMarker::isVisible() const
{
    return markerImage->object().activeSelf();
}

void MapMarker::show()
{
    markerImage->object().setActive(true);
}

void MapMarker::hide()
{
    markerImage->object().setActive(false);
}

void MapMarker::setLocalPos(Vec3 position)
{
    markerImage->object().setLocalPosition(position);
}

void MapMarker::setOpacity(float a)
{
    markerImage->color = {1, 1, 1, a};
}

} // namespace kf
