#pragma once

#include "engine/scene/Component.h"
#include "game/core/Order.h"
#include "game/player/camera/LookAngles.h"

namespace kf {

/// Turns the camera's parent by the fingers that drag to the right of the joystick's zone; in the editor, by the mouse.
class SmoothMouseLook : public Component, public LookAngles {
public:
    static inline Ref<SmoothMouseLook> smoothMouseLook;

    /// The creep that recoil has added up, in degrees. It never moves the view itself.
    float recoilX = 0;
    float recoilY = 0;
    /// The pitch by which the player climbs and swims; positive is up.
    float inputY = 0;

private:
    int order() const override { return Order::Look; }
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
};

} // namespace kf
