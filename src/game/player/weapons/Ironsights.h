#pragma once

#include "engine/audio/Audio.h"
#include "game/player/PlayerPart.h"
#include "game/player/body/PressToggle.h"

namespace kf {

class Bob;
class Camera;
class WeaponBehavior;

/// Holds the gun in front of the camera, at the hip or aimed, and sets the field of view to match.
class Ironsights : public PlayerPart {
public:
    using zoomType = PressMode;

    Ref<Camera> WeapCameraObj;
    Ref<Bob> horizontalBob;
    Ref<Bob> verticalBob;
    float defaultFov = 60;
    float sprintFov = 85;
    /// The weapon camera's view is this much narrower.
    float weaponCamFovDiff = 20;
    zoomType zoomMode = zoomType::both;
    float zoomSensitivity = 0.5f;
    /// How much higher the gun is carried at a run.
    float gunup = 0.015f;
    AudioClip sightsUpSnd, sightsDownSnd;

    /// The weapon in hand; set by the holder.
    Ref<WeaponBehavior> gun;
    bool reloading = false;
    /// Vertical offsets of the gun: lowered for a switch or a ladder, and dipping after a landing.
    float switchMove = 0;
    float jumpAmt = 0;

    /// The gun is at the eye, or on its way there.
    bool aiming() const { return sightsUp; }

private:
    void onFrame() override;

    bool mayAim() const;
    void easeView();
    void easeGun();
    /// No sideways push, and no more than a touch ahead.
    bool standingStill() const;
    Vec2 hipPosition() const;
    Vec2 idleSway() const;
    Vec2 bobSway() const;
    float jumpmove() const;

    bool sightsUp = false;
    float fovVelocity = 0;
    Vec2 gunVelocity{0};
};

} // namespace kf
