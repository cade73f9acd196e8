/*
 * Turns the depth that `submerge` receives into the states of swimming, and those into vertical
 * speeds and breath. `submerge` also keeps the start times on which the plunge and drowning
 * depend. `strokeSpeed` follows the view and `drift` the display's requests, while `breathe`
 * counts the time under water.
 */
#include "game/player/movement/Swimming.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "game/player/body/FPSPlayer.h"
#include "game/player/camera/SmoothMouseLook.h"
#include "game/player/movement/FPSRigidBodyWalker.h"
#include "game/ui/match/PlayUI.h"

#include <cmath>

namespace kf {

void Swimming::submerge(float depth)
{
    // With `playerHeightMod` 0 the chest is 0.55 m and the chin 0.79 m above the middle. The eyes
    // move with the stance, so crouching puts them under sooner.
    const float eyes = walker.stance.midPos;
    const float chest = walker.stance.standingCamHeight() * 0.6f;
    const float chin = walker.stance.standingCamHeight() * 0.85f;
    // The flags still hold the previous call's state here. Each time is renewed until its state
    // begins and then stands still, so these checks must precede the assignments below.
    if (!swimming)
        swimStartTime = Time::now();
    if (!holdingBreath)
        diveStartTime = Time::now();
    inWater = true;
    swimming = depth > chest;
    belowWater = depth > chin;
    holdingBreath = depth > eyes;
}

void Swimming::leave()
{
    inWater = swimming = belowWater = holdingBreath = false;
    canWaterJump = true;
}

float Swimming::strokeSpeed() const
{
    // Looking down further than this stops the stroke when the bottom is near, instead of pressing
    // the body into it.
    constexpr float glancingPitch = -15;
    // At a pitch of -60 and a `swimSpeed` of 4, the surface dive runs at 1 - 4 * 60 / 48 = -4 m/s.
    constexpr float divingPitch = -55;
    const float pitch = walker.rig.look->inputY;
    if (belowWater)
        return pitch < glancingPitch && bottomInReach() ? 0 : walker.speedAlongView(swimSpeed);
    // At the surface only a steep look down dives, and the steeper, the faster, with no top speed.
    return pitch < divingPitch ? 1 - swimSpeed * std::abs(pitch) / FPSRigidBodyWalker::pitchForTopSpeed : 0;
}

float Swimming::drift()
{
    constexpr float plungeTime = 0.2f, plungeSpeed = 6, sinceFall = 0.3f;
    constexpr float kickSpeed = 3, sinkingSpeed = 0.2f, acceleration = 4;
    // For the first 0.2 s of swimming only a recent landing counts: it plunges the player, unless
    // the bottom is near. Requests are not read yet.
    if (Time::now() < swimStartTime + plungeTime)
        return Time::now() < walker.air.landStartTime + sinceFall && !bottomInReach() ? -plungeSpeed : 0;

    const PlayUI& hud = *PlayUI::playUIScript;
    const bool rising = hud.bJump && belowWater;
    // Rising with the eyes under water forbids the water jump until the chin is out and the jump
    // request has ended, so one held request cannot do both.
    if (rising && holdingBreath)
        canWaterJump = false;
    else if (!belowWater && !hud.bJump)
        canWaterJump = true;

    const float wanted = rising ? kickSpeed : hud.bCrouch ? -kickSpeed : -sinkingSpeed;
    const bool afloat = !belowWater && !hud.bCrouch;
    // Under water the speed changes gradually, from rest to 3 m/s in 0.75 s. At the surface it
    // drops to 0 at once, so the player floats.
    swimmingVerticalSpeed = afloat ? 0 : moveTowards(swimmingVerticalSpeed, wanted, acceleration * Time::delta());
    return swimmingVerticalSpeed;
}

void Swimming::breathe()
{
    constexpr float drowningDamage = 7;
    constexpr float drowningInterval = 1.75f;
    if (!holdingBreath) {
        // The exchange clears the flag, so surfacing gasps once.
        if (std::exchange(drowning, false))
            Audio::playAt(gasp, walker.rig.camera->position(), 0.75f);
        return;
    }
    const float timeUnder = Time::now() - diveStartTime;
    // With 15 s of breath, `drowning` is set after 10 s and so brings the gasp even before any
    // harm is done. Damage begins after 15 s and repeats every 1.75 s.
    drowning = timeUnder > holdBreathDuration / 1.5f;
    if (timeUnder > holdBreathDuration && Time::now() > drownStartTime + drowningInterval) {
        drownStartTime = Time::now();
        walker.rig.player->ApplyDamage(drowningDamage);
    }
}

bool Swimming::bottomInReach() const
{
    // Counted from the body's middle: 1.1 m to the standing capsule's end and 0.3 m beyond.
    const float reach = walker.capsule->height() / 2 + 0.3f;
    return Physics::raycast({walker.object().position(), -Axis::up}, reach, walker.clipMask).has_value();
}

} // namespace kf
