/*
 * Keeps which layers ignore each other, and passes the engine's step calls on to the current
 * Simulation, or does nothing if there is none.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/bullet/Simulation.h"

namespace kf {

namespace {
// One mask per layer, with a bit set for each layer that it ignores.
std::array<LayerMask, 32> ignoredLayers{};
} // namespace

Object& Hit::object() const
{
    return body ? body->object() : collider->object();
}

void Physics::ignoreLayerCollision(int layerA, int layerB)
{
    // Both entries are set, so collisionMask agrees from either side. Layers outside 0 to 31 make
    // at() throw.
    ignoredLayers.at(layerA) |= maskOf(layerB);
    ignoredLayers.at(layerB) |= maskOf(layerA);
}

void Physics::reset()
{
    ignoredLayers = {};
}

LayerMask Physics::collisionMask(int layer)
{
    return ~ignoredLayers.at(layer);
}

void Physics::beginSteps()
{
    if (const auto simulation = Simulation::current())
        simulation->beginSteps();
}

void Physics::step()
{
    if (const auto simulation = Simulation::current())
        simulation->step();
}

void Physics::interpolate(float fraction)
{
    if (const auto simulation = Simulation::current())
        simulation->interpolate(fraction);
}

} // namespace kf
