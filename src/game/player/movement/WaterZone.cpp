/*
 * Measures how deep the walker's middle lies below the water's surface and passes that to its
 * `Swimming`.
 */
#include "game/player/movement/WaterZone.h"

#include "engine/physics/Collider.h"
#include "game/player/movement/FPSRigidBodyWalker.h"

namespace kf {

void WaterZone::onInside(FPSRigidBodyWalker& walker)
{
    // The object must have a box collider.
    const BoxCollider& box = *object().get<BoxCollider>();
    const float surface = object().pose().point(box.center + Axis::up * box.size.y / 2.f).y;
    // A surface at 5 m and a body at 4.2 m give a depth of 0.8 m; above the surface it is
    // negative.
    walker.water.submerge(surface - walker.object().position().y);
}

void WaterZone::onLeft(FPSRigidBodyWalker& walker)
{
    walker.water.leave();
}

} // namespace kf
