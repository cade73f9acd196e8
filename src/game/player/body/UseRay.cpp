/*
 * In each physics step, looks along the camera for a usable object, shows the result through the
 * reticle, and on a press of the use key sends two messages upwards from that object.
 */
#include "game/player/body/UseRay.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "game/core/Messages.h"
#include "game/core/Tags.h"
#include "game/player/body/FPSPlayer.h"
#include "game/player/body/Reticle.h"
#include "game/player/movement/FPSRigidBodyWalker.h"
#include "game/player/weapons/Ironsights.h"
#include "game/player/weapons/PlayerWeapons.h"

namespace kf {

void UseRay::onStep()
{
    // Busy hands count as nothing in view: the reticle goes back to its dot and the key has no
    // effect.
    const Ref<Object> usable = handsAreFree() ? usableInView() : nullptr;
    reticle->pointAt(usable);
    // A press with nothing usable in view does not spend the flag. A key held while the view
    // sweeps onto an object therefore uses it, once, until the key is let go.
    if (!Input::held(rig.player->keys.use)) {
        pickUpBtnState = true;
    } else if (usable && std::exchange(pickUpBtnState, false)) {
        usable->sendUpwards(Messages::PickUpItem);
        usable->sendUpwards(Messages::ActivateObject);
        rig.walker->sprint.cancelSprint = true;
    }
}

Ref<Object> UseRay::usableInView() const
{
    constexpr float reach = 2;
    const Ray view{rig.camera->position(), rig.camera->forward()};
    const auto hit = Physics::raycast(view, reach + rig.walker->stance.playerHeightMod, rayMask);
    // An untagged collider that the ray hits first hides a usable one behind it.
    return hit && hit->collider->object().tag() == Tags::Usable ? &hit->collider->object() : nullptr;
}

bool UseRay::handsAreFree() const
{
    constexpr float restAfterSprint = 0.4f;
    return !rig.sights->reloading && !rig.holder->switching()
           && Time::now() > rig.walker->sprint.sprintStopTime + restAfterSprint;
}

} // namespace kf
