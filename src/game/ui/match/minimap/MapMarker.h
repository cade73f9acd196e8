#pragma once

#include "engine/scene/Object.h"

namespace kf {

class GangsterS;
class Sprite;

/// Shows its object on the minimap. In a scene without one it destroys its object, so give it an object of its own.
class MapMarker : public Component {
public:
    /// The marker goes when this gangster dies.
    Ref<GangsterS> g;
    std::string markerSprite;
    /// In design units until it starts, then in pixels.
    float markerSize = 6.5f;
    bool isActive = true;

    Ref<Sprite> MarkerImage() const { return markerImage; }
    Vec3 getPosition() const { return object().position(); }
    bool isVisible() const;
    void show();
    void hide();
    void setLocalPos(Vec3 position);
    void setOpacity(float a);

private:
    void onStart() override;
    void onFrame() override;
    void onDestroy() override;

    Ref<Sprite> markerImage;
};

} // namespace kf
