#pragma once

#include "engine/render/RunningList.h"
#include "engine/scene/Object.h"

namespace kf {

/// Draws the layers in its mask, looking along its object's forward axis.
class Camera : public Component, public RunningList<Camera> {
public:
    /// The running camera that is no overlay.
    static Ref<Camera> main();

    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.1f;
    float farClip = 1000;
    LayerMask mask = AllLayers;
    /// Shown in front of all that the main camera sees, like the weapon in hand.
    bool overlay = false;

    Ray screenPointToRay(Vec2 pixel) const;
    /// Pixels in x and y, and in z the distance in front of the camera.
    Vec3 worldToScreen(Vec3 point) const;
    /// How far the edges of the picture are from its middle, one metre in front of the camera.
    Vec2 halfExtent() const;
};

} // namespace kf
