/*
 * Decides, while a gun is shown and time runs, whether that gun is aimed, then eases the cameras'
 * field of view and the gun's place towards matching targets. `sightsUp` holds the decision; it is
 * settled first, because the walker's speed, the look's sensitivity and both easings read it. The
 * gun's target is a sum of small offsets, so sway, bob, jump and switch are smoothed together.
 */
#include "game/player/weapons/Ironsights.h"

#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "game/core/PlayerR.h"
#include "game/player/body/FPSPlayer.h"
#include "game/player/camera/Bob.h"
#include "game/player/camera/SmoothMouseLook.h"
#include "game/player/movement/FPSRigidBodyWalker.h"
#include "game/player/weapons/PlayerWeapons.h"
#include "game/player/weapons/WeaponBehavior.h"

#include <algorithm>

namespace kf {

namespace {
constexpr float aimingSmoothTime = 0.09f;
constexpr float hipSmoothTime = 0.18f;
constexpr float switchingSmoothTime = 0.2f;
} // namespace

void Ironsights::onFrame()
{
    if (!gun || Time::delta() <= 0)
        return;
    if (sightsUp != mayAim()) {
        sightsUp = !sightsUp;
        Audio::playAt(sightsUp ? sightsUpSnd : sightsDownSnd, rig.camera->position());
    }
    rig.walker->zoomSpeed = sightsUp;
    rig.look->sensitivityAmt = rig.look->sensitivity * (sightsUp ? zoomSensitivity : 1);
    easeView();
    easeGun();
}

bool Ironsights::mayAim() const
{
    // Aiming may begin before the gun is fully back from the running pose: 0.3 passes, 0.35 does
    // not.
    constexpr float mostlyRaised = 0.35f;
    return rig.player->zoomed && profile().blood > 1 && !gun->unarmed && !gun->isMelee() && !reloading
           && Time::now() > rig.holder->switchTime + gun->readyTime && gun->carry.gunAnimTime() < mostlyRaised;
}

void Ironsights::easeView()
{
    // Only an angle above 0 is a projection.
    constexpr float narrowestWeaponView = 1;
    // Aiming wins over running here.
    const float nextFov = sightsUp ? gun->zoomFOV : rig.walker->sprint.canRun ? sprintFov : defaultFov;
    float& fov = Camera::main()->fieldOfView;
    fov = smoothDamp(fov, nextFov, fovVelocity, sightsUp ? aimingSmoothTime : hipSmoothTime, Time::delta());
    // From the default 60 the weapon camera gets 40; a view of 20 would give 0 and is held at 1.
    WeapCameraObj->fieldOfView = std::max(fov - weaponCamFovDiff, narrowestWeaponView);
}

void Ironsights::easeGun()
{
    const Vec2 target = (sightsUp ? gun->carry.weaponZoomPosition : hipPosition()) + idleSway() + bobSway()
                        + Vec2(0, switchMove + jumpmove() + jumpAmt);
    const float smoothTime = sightsUp                  ? aimingSmoothTime
                             : rig.holder->switching() ? switchingSmoothTime
                                                       : hipSmoothTime;
    Vec3 position = gun->object().localPosition();
    // x and y are eased, and z keeps the value the gun already has.
    for (const int axis : {0, 1})
        position[axis] = smoothDamp(position[axis], target[axis], gunVelocity[axis], smoothTime, Time::delta());
    gun->object().setLocalPosition(position);
}

bool Ironsights::standingStill() const
{
    return rig.walker->inputX == 0 && !rig.walker->pushingAhead();
}

Vec2 Ironsights::hipPosition() const
{
    const FPSRigidBodyWalker& walker = *rig.walker;
    Vec2 hip = gun->carry.weaponUnzoomPosition;
    if (walker.sprint.canRun)
        hip += gun->carry.weaponUnzoomPositionSprint + Vec2(0, gunup);

    // A crouching player tucks the gun in, and a striding one, running too, lets it sink a little.
    const bool still = standingStill();
    const bool striding = walker.inputX != 0 || walker.inputY > 0.75f;
    if (reloading || !(still || striding))
        return hip;
    // A crouched, striding player gets both shifts, 0.01 down in all. They are left out during a
    // reload.
    const Vec2 tuck = walker.stance.lowerThan(0.85f) ? Vec2(-0.0125f, -0.005f) : Vec2(0);
    return hip + tuck + Vec2(0, striding ? -0.005f : 0);
}

Vec2 Ironsights::idleSway() const
{
    const FPSRigidBodyWalker& walker = *rig.walker;
    if (!standingStill())
        return Vec2(0);
    // This is a divisor, so larger is calmer: the sway reaches 1/800 at the hip and 1/4800 when
    // aimed.
    const float steadiness = sightsUp ? 4800 : walker.water.swimming ? 400 : 800;
    return Vec2(std::sin(1.25f * Time::now()), std::sin(1.5f * Time::now())) / steadiness;
}

Vec2 Ironsights::bobSway() const
{
    constexpr float swayPerBob = 12;
    const bool running = rig.walker->sprint.canRun;
    // Also a divisor: 12 / 96 passes on an eighth of the bob when aimed or still, and 12 / 216
    // about an eighteenth at a walk.
    const float sprintBob = sightsUp || standingStill() ? 96 : running ? 128 : 216;
    const float bobDir = horizontalBob->waveslice < 0 ? -1 : 1;
    const Vec2 bob{horizontalBob->translateChange, verticalBob->translateChange};
    return bobDir * (running ? gun->carry.sprintBobAmount : Vec2(1)) * swayPerBob * bob / sprintBob;
}

float Ironsights::jumpmove() const
{
    constexpr float takeOffTime = 0.175f;
    const Airborne& air = rig.walker->air;
    if (!air.inFlight())
        return 0;
    // At the hip the gun rises by 0.015 for the first 0.175 seconds of flight, then sinks to 0.025
    // below its place.
    return sightsUp ? -0.01f : Time::now() < air.airTime + takeOffTime ? 0.015f : -0.025f;
}

} // namespace kf
