#include "game/player/body/UseRay.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "game/core/Messages.h"
#include "game/core/Tags.h"
#include "game/player/body/FPSPlayer.h"
#include "game/player/movement/FPSRigidBodyWalker.h"
#include "game/player/weapons/Ironsights.h"
#include "game/player/weapons/PlayerWeapons.h"

namespace kf {

void UseRay::onStep()
{
    constexpr float reach = 2;
    if (!Input::held(rig.player->keys.use)) {
        pickUpBtnState = true;
        return;
    }
    if (!pickUpBtnState || !handsAreFree())
        return;
    const Ray view{rig.camera->position(), rig.camera->forward()};
    const auto hit = Physics::raycast(view, reach + rig.walker->stance.playerHeightMod, rayMask);
    if (!hit || hit->collider->object().tag() != Tags::Usable)
        return;
    hit->collider->object().sendUpwards(Messages::PickUpItem);
    hit->collider->object().sendUpwards(Messages::ActivateObject);
    rig.walker->sprint.cancelSprint = true;
    pickUpBtnState = false;
}

bool UseRay::handsAreFree() const
{
    constexpr float restAfterSprint = 0.4f;
    return !rig.sights->reloading && !rig.holder->switching()
           && Time::now() > rig.walker->sprint.sprintStopTime + restAfterSprint;
}

} // namespace kf
