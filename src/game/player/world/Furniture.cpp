/*
 * Small scene helpers: one ungroups objects, one clears away debris, and two react to something
 * entering their trigger.
 */
#include "game/player/world/Furniture.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "game/player/body/FPSPlayer.h"

namespace kf {

void RemoveTemplateRoot::onCreate()
{
    for (const Ref<Object>& child : children)
        child->setParent(nullptr);
    // With an empty list the object stays.
    if (!children.empty())
        object().destroy();
}

void BreakableObject::onStart()
{
    breakParticles = object().get<ParticleSystem>();
}

void BreakableObject::onFrame()
{
    // The particles must already exist when `broken` is set, since a count of 0 removes the object
    // in the next check.
    if (broken && breakParticles->particleCount() == 0)
        object().destroy();
}

ElevatorCrushCollider::ElevatorCrushCollider()
{
    listen(TriggerEnter, [this](Ref<Collider> other) { crush(other->object()); });
}

void ElevatorCrushCollider::Reset()
{
    if (!object().get<Collider>())
        object().add<BoxCollider>().isTrigger = true;
}

void ElevatorCrushCollider::crush(Object& victim)
{
    const Ref<FPSPlayer> player = victim.get<FPSPlayer>();
    // The player test comes first, so that another body entering does not use up the single crush.
    if (!player || std::exchange(fxPlayed, true))
        return;
    // Exceeds full health by one: with a maximum of 100 it deals 101.
    player->ApplyDamage(player->maximumHitPoints + 1);
    Audio::playAt(squishSnd, victim.position(), 0.75f);
}

EdgeClimbTriggerActivate::EdgeClimbTriggerActivate()
{
    listen(TriggerEnter, [this] { triggerToActivate->setEnabled(true); });
}

} // namespace kf
