/*
 * Explodes at the first collision: it puts the explosion in its place, hits the enemies in range
 * and destroys itself.
 */
#include "game/player/weapons/Bomb.h"

#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "game/core/GameR.h"
#include "game/core/Messages.h"
#include "game/core/Tags.h"
#include "game/core/catalog/PropManagerR.h"

namespace kf {

Bomb::Bomb()
{
    listen(CollisionEnter, [this] { explode(); });
}

void Bomb::explode()
{
    // Further contacts may come before the object is gone; only the first explodes.
    if (std::exchange(bDestroyed, true))
        return;
    Log::info("Bomb exploded");
    bombBz.instantiate(object().position(), Quat(1, 0, 0, 0));
    ApplyDamageObjs(Object::findAllWithTag(Tags::Gangsters));
    object().destroy();
}

void Bomb::ApplyDamageObjs(std::span<const Ref<Object>> objs)
{
    const float radius = float(GameR::propManager->getCurSelectedGrenades().power);
    for (const Ref<Object>& enemy : objs) {
        // An enemy exactly at the radius is still hit; false marks a body shot.
        if (glm::distance(enemy->position(), object().position()) <= radius)
            enemy->sendRequired(Messages::ApplyHit, false);
    }
}

} // namespace kf
