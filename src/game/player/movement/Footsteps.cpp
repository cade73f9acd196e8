/*
 * Picks the sounds of steps and landings from the walker's state and from the ground's tag, which
 * `Footing::probe` stores in `materialType`, and plays them at the camera.
 */
#include "game/player/movement/Footsteps.h"

#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "game/core/Tags.h"
#include "game/player/movement/FPSRigidBodyWalker.h"

namespace kf {

void Footsteps::FootstepSfx()
{
    constexpr float hushAfterLanding = 0.4f;
    const FPSRigidBodyWalker& walker = *rig.walker;
    // Ladder and water come before the ground, because `grounded` is also true there.
    if (walker.climbing)
        playStep(climb);
    else if (walker.water.inWater)
        playStep(water);
    else if (walker.grounded && Time::now() > walker.air.landStartTime + hushAfterLanding)
        playStep(ofGround());
}

void Footsteps::landingSfx()
{
    Audio::playAt(materialType == Tags::Water ? water.land : ofGround().land, rig.camera->position());
}

const Footsteps::Sounds& Footsteps::ofGround() const
{
    // Ground with any other tag sounds like dirt.
    return materialType == Tags::Wood ? wood : materialType == Tags::Metal ? metal : dirt;
}

void Footsteps::playStep(const Sounds& sounds)
{
    // A surface without step clips is silent, as there is nothing to pick from.
    if (!sounds.steps.empty())
        Audio::playAt(Random::pick(sounds.steps), rig.camera->position(), sounds.volume);
}

} // namespace kf
