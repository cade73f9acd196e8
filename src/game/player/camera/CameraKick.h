#pragma once

#include "engine/math/Math.h"
#include "game/player/PlayerPart.h"

namespace kf {

/// On the main camera: puts it on the player's body, and lets kicks, the head bob and its clips tilt it.
class CameraKick : public PlayerPart {
public:
    /// The player's body and the weapon holder, for those who know only the camera.
    Ref<Object> playerObj;
    Ref<Object> weaponObj;
    /// The length of the gun's dip after a landing, and how fast it goes.
    float landTime = 0.35f;
    float landAmt = 20;

    /// Driven by the camera's clips, in degrees per 1/75 s.
    float CameraPitchAmt = 0;
    float CameraYawAmt = 0;
    float CameraRollAmt = 0;
    /// The head bob: its pitch (x) and roll (z) in degrees per 1/100 s, and the eyes' place relative to the body.
    Vec3 bobAngles{0};
    float dampOriginX = 0;
    float dampOriginY = 0;

    static CameraKick& ofMainCamera();

private:
    void onLateFrame() override;
    void followBody();
    void tilt();
    void dipGun();

    /// The last landing's dip has begun. A match begins with none, so the gun dips as the player first stands.
    bool landState = false;
    float landStartTime = 0;
};

} // namespace kf
