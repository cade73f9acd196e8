#pragma once

#include "engine/scene/Object.h"

namespace kf {

class InnerMap;
class MapArrow;
class MapMarker;
class MarkerGroup;

/// The minimap: places markers by their direction and distance from the player.
class MapCanvasController : public Component {
public:
    /// The one at "Game4/Canvas/MiniMap", if there is one.
    static Ref<MapCanvasController> Instance();

    Ref<Object> playerTransform;
    /// In metres, before `scale`: the rim, and how far beyond it markers are still pinned to it.
    float radarDistance = 10;
    float maxRadarDistance = 10;
    float scale = 1;
    bool hideOutOfRadius = true;
    /// Pinned markers fade with distance.
    bool useOpacity = true;
    float minimalOpacity = 0.3f;
    /// The map turns instead of the arrow.
    bool rotateMap = false;

    void checkIn(MapMarker& marker) const;
    float distanceToPlayer(Vec3 position) const { return horizontalDistance(playerTransform->position(), position); }
    Ref<InnerMap> InnerMapComponent() const { return innerMap; }
    Ref<MarkerGroup> MarkerGroup_() const { return markerGroup; }

private:
    void onCreate() override;
    void onFrame() override;

    static inline Ref<MapCanvasController> _instance;
    Ref<InnerMap> innerMap;
    Ref<MapArrow> mapArrow;
    Ref<MarkerGroup> markerGroup;
    float innerMapRadius = 0;
};

} // namespace kf
