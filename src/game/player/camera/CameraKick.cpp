/*
 * Places the camera from what other parts have left in its fields: the parent object takes the
 * position, the camera itself the tilt. It also times the gun's dip after a landing and hands it
 * to the sights.
 */
#include "game/player/camera/CameraKick.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "game/player/body/FPSPlayer.h"
#include "game/player/movement/FPSRigidBodyWalker.h"
#include "game/player/weapons/Ironsights.h"

#include <algorithm>

namespace kf {

CameraKick& CameraKick::ofMainCamera()
{
    return *Camera::main()->object().get<CameraKick>();
}

void CameraKick::onLateFrame()
{
    if (Time::delta() <= 0)
        return;
    // With no clip to drive them, the last values would go on tilting the view.
    if (!rig.cameraClips->playing())
        CameraPitchAmt = CameraYawAmt = CameraRollAmt = 0;
    followBody();
    tilt();
    dipGun();
}

void CameraKick::followBody()
{
    object().parent()->setPosition(playerObj->position() + playerObj->right() * dampOriginX + Axis::up * dampOriginY);
}

void CameraKick::tilt()
{
    const float returnSpeed = Time::sinceSceneLoad() < 1 ? 32 : 4;
    // Each frame undoes part of the tilt: at 0.02 s a frame, 8 % of it, but 64 % in the first
    // second of a scene.
    const Quat relaxed = slerp(object().localRotation(), Quat(1, 0, 0, 0), Time::delta() * returnSpeed);
    const Vec3 degreesPerSecond = Vec3(CameraPitchAmt, CameraYawAmt, CameraRollAmt) * 75.f - bobAngles * 100.f;
    object().setLocalEuler(toEuler(relaxed) + degreesPerSecond * Time::delta());
}

void CameraKick::dipGun()
{
    const bool inFlight = rig.walker->air.inFlight();
    // The exchange runs only on the ground, so one landing sets the time once.
    if (!inFlight && !std::exchange(landState, true))
        landStartTime = Time::now();
    const float elapsed = Time::now() - landStartTime;
    // A hop that ends before the last dip is over starts no new one.
    if (inFlight && elapsed >= landTime)
        landState = false;
    // The dip is deepest halfway: with 0.35 s and 20 it reaches -3.5 at 0.175 s, which gives about
    // -0.036 unzoomed.
    const float landValue = elapsed < landTime ? -landAmt * std::min(elapsed, landTime - elapsed) : 0;
    rig.sights->jumpAmt = landValue / (rig.player->zoomed ? 192 : 96);
}

} // namespace kf
