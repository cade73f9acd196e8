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
    /// The setting that the match began with, and what aiming leaves of it. The turn goes by the field of view instead.
    float sensitivity = 4;
    float sensitivityAmt = 4;
    /// The smoothing setting that the match began with: the share of the way to its angles that the view goes in
    /// 1/60 s. A change in the pause waits for the next match.
    float smoothSpeed = 0.35f;

    /// The plain form of a frame's turn, which knows neither recoil nor the editor's faster mouse.
    void UpdateSmoothMouseLook();

private:
    int order() const override { return Order::Look; }
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    /// `drag` in pixels, or in the mouse's units in the editor.
    void turnView(Vec2 drag, float recoil);
};

} // namespace kf
