/*
 * Turns the trigger events of a zone into `onInside` and `onLeft` calls on the walker that caused
 * them.
 */
#include "game/player/movement/PlayerZone.h"

#include "engine/physics/Collider.h"
#include "game/player/movement/FPSRigidBodyWalker.h"

namespace kf {

PlayerZone::PlayerZone()
{
    const auto forWalker = [this](void (PlayerZone::*action)(FPSRigidBodyWalker&)) {
        return [this, action](Ref<Collider> other) {
            // Colliders that are gone or carry no walker are ignored.
            if (const Ref<FPSRigidBodyWalker> walker = other ? other->object().get<FPSRigidBodyWalker>() : nullptr)
                (this->*action)(*walker);
        };
    };
    listen(TriggerEnter, forWalker(&PlayerZone::onInside));
    // Entering and staying call the same action, so `onInside` must bear being repeated.
    listen(TriggerStay, forWalker(&PlayerZone::onInside));
    listen(TriggerExit, forWalker(&PlayerZone::onLeft));
}

} // namespace kf
