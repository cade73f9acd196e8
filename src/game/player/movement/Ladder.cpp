/*
 * Marks the walker as climbing while it is in the zone, and undoes that when it leaves.
 */
#include "game/player/movement/Ladder.h"

#include "engine/scene/Time.h"
#include "game/player/movement/FPSRigidBodyWalker.h"

namespace kf {

void Ladder::onInside(FPSRigidBodyWalker& walker)
{
    walker.climbing = true;
    walker.noClimbingSfx = !playClimbingAudio;
}

void Ladder::onLeft(FPSRigidBodyWalker& walker)
{
    constexpr float extraWaitToJump = 0.25f;
    walker.climbing = walker.noClimbingSfx = false;
    walker.air.jumpBtn = false;
    // Dated 0.25 s ahead, which keeps `FootstepSfx` silent on the ground for 0.65 s instead of
    // 0.4.
    walker.air.landStartTime = Time::now() + extraWaitToJump;
}

} // namespace kf
