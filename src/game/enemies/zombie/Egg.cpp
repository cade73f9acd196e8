/*
 * Announces the decoy to all zombies through static fields, turns it, and withdraws it after its
 * lifetime.
 */
#include "game/enemies/zombie/Egg.h"

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace kf {

namespace {
constexpr float spinSpeed = degrees(1);
}

void Egg::onStart()
{
    eggTran = object();
    bHasEgg = true;
    // Counted here from then on, because at a pitch of -90 yaw and roll turn about the same axis
    // and can't be told apart when read back.
    yaw = object().euler().y;
    eggStartTime = Time::now();
}

void Egg::onLateFrame()
{
    yaw += spinSpeed * Time::delta();
    object().setEuler({heldPitch, yaw, 0});
    if (Time::now() - eggStartTime >= liveTime) {
        bHasEgg = false;
        object().destroy();
    }
}

} // namespace kf
