/*
 * Tracks when and at what height the player left the ground, and settles the landing and the next
 * jump from that. The walker calls stepInAir while there is no footing; on the ground it calls
 * land and then stepJump, which relies on the landing time that land has just stored.
 */
#include "game/player/movement/Airborne.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "game/player/Clips.h"
#include "game/player/body/FPSPlayer.h"
#include "game/player/movement/FPSRigidBodyWalker.h"
#include "game/player/movement/Footsteps.h"
#include "game/ui/match/PlayUI.h"

namespace kf {

void Airborne::stepInAir()
{
    const float level = walker.object().position().y;
    // Only the first step of a flight stores the time and height; later steps measure against
    // them.
    if (!std::exchange(falling, true)) {
        airTime = Time::now();
        fallStartLevel = level;
        if (jumping)
            Audio::playAt(jumpfx, walker.rig.camera->position());
    }
    fallingDistance = fallStartLevel - level;
}

void Airborne::land()
{
    constexpr float noisyDrop = 2;
    if (!std::exchange(falling, false))
        return;
    const float drop = fallStartLevel - walker.object().position().y;
    fallingDistance = 0;
    landStartTime = Time::now();
    // A jump's landing is left to endJump, which stepJump calls later in the same step; showing it
    // here as well would play it twice.
    if (drop > noisyDrop && !jumping)
        showLanding();
    if (drop > fallingDamageThreshold && !walker.water.inWater)
        walker.CalculateFallingDamage(drop);
}

bool Airborne::stepJump()
{
    const bool leavingWater = walker.water.swimming && walker.body->velocity().y > 0;
    if (jumping && !leavingWater)
        endJump();

    const bool rested = Time::now() > landStartTime + antiBunnyHopFactor;
    if (!PlayUI::playUIScript->bJump) {
        // Letting go of the button arms the next jump once the rest is over. A button held through
        // a jump of more than 0.25 seconds therefore does not jump again by itself.
        jumpBtn = jumpBtn || rested;
        return false;
    }
    if (walker.stance.crouched) {
        // Standing up counts as a landing, so the press that raised the player cannot become a
        // jump until the rest has passed.
        if (walker.stance.tryToStand())
            landStartTime = Time::now();
        return false;
    }
    if (!rested || !mayJump())
        return false;
    jumping = true;
    jumpTimer = airTime = Time::now();
    // The take-off speed that gravity uses up at the wanted height: a height of 3 under a gravity
    // of 6 needs a speed of 6.
    walker.setVerticalSpeed(std::sqrt(2 * jumpSpeed * float(walker.gravity)));
    return true;
}

bool Airborne::mayJump() const
{
    const Swimming& water = walker.water;
    const bool footing = !(walker.ground.rayTooSteep && walker.ground.capsuleTooSteep) || water.inWater;
    return jumpBtn && !jumping && footing && !walker.rig.player->zoomed && !water.belowWater && water.canWaterJump
           && !walker.climbing;
}

void Airborne::endJump()
{
    constexpr float audibleHop = 0.05f;
    constexpr float fullJump = 0.25f;
    const float flightTime = Time::now() - jumpTimer;
    jumping = false;
    if (flightTime > audibleHop)
        showLanding();
    if (flightTime > fullJump)
        jumpBtn = false;
}

void Airborne::showLanding()
{
    if (!walker.water.inWater)
        walker.rig.footsteps->landingSfx();
    Clips::replay(*walker.rig.cameraClips, Clips::CameraLand);
}

} // namespace kf
