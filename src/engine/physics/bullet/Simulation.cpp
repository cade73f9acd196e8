/*
 * Owns the Bullet world and takes all bodies through each physics step in fixed stages. `step`
 * settles the solids, puts the bodies at their true poses and prepares them, submits the solids
 * around them, lets Bullet advance, reads back the results, moves the objects and then delivers
 * touches. Solids that are neither static nor dynamic stay in Bullet's world only while near a
 * body, which `submitSolidsNearBodies` arranges before Bullet advances. One instance is shared
 * through a weak pointer and lasts as long as someone holds it.
 */
#include "engine/physics/bullet/Simulation.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"

namespace kf {

namespace {

constexpr float WorldReach = 4000;
constexpr unsigned MostSubmittedSolids = 16384;
constexpr int PooledPairs = 256;
constexpr float SecondsToFallAsleep = 0.5f;
// Contacts closing more slowly than this do not bounce, which lets things come to rest.
constexpr float SlowestBounce = 1;
/// The share of an overlap that one step undoes.
constexpr float OverlapRecovery = 0.6f;
constexpr float NearBodyMargin = 0.1f;

std::weak_ptr<Simulation> shared;

btDefaultCollisionConstructionInfo smallPools()
{
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = PooledPairs;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = PooledPairs;
    return pools;
}

btScalar greaterBounciness(const btCollisionObject* a, const btCollisionObject* b)
{
    // A ball of 0.8 on a floor of 0 bounces with 0.8, where Bullet's own product would give 0.
    return std::max(a->getRestitution(), b->getRestitution());
}

} // namespace

Simulation::Simulation()
    : configuration(smallPools()),
      dispatcher(configuration),
      broadphase(btVector3(-WorldReach, -WorldReach, -WorldReach), btVector3(WorldReach, WorldReach, WorldReach),
                 MostSubmittedSolids, nullptr, true),
      dynamics(&dispatcher, &broadphase, &solver, &configuration)
{
    gDeactivationTime = SecondsToFallAsleep;
    gCalculateCombinedRestitutionCallback = greaterBounciness;
    dynamics.setGravity({0, 0, 0});
    dynamics.setForceUpdateAllAabbs(false);

    btContactSolverInfo& solving = dynamics.getSolverInfo();
    solving.m_restitutionVelocityThreshold = SlowestBounce;
    // Overlaps are undone without adding speed, or a capsule that grows would hop.
    solving.m_splitImpulsePenetrationThreshold = 0;
    solving.m_erp2 = OverlapRecovery;
}

std::shared_ptr<Simulation> Simulation::share()
{
    auto simulation = current();
    if (!simulation)
        shared = simulation = std::make_shared<Simulation>();
    return simulation;
}

std::shared_ptr<Simulation> Simulation::current()
{
    return shared.lock();
}

void Simulation::beginSteps()
{
    solids.expire();
    for (RigidBody* body : bodies)
        body->restoreTruePose();
}

void Simulation::step()
{
    solids.settle();
    for (RigidBody* body : bodies)
        body->restoreTruePose();
    for (RigidBody* body : bodies)
        body->beginStep();
    submitSolidsNearBodies();
    // With no substeps allowed, Bullet advances once by exactly this time and carries nothing
    // over.
    dynamics.stepSimulation(Time::physicsStep, 0);
    for (RigidBody* body : bodies)
        body->readStep();
    // Waits until all bodies are read, since moving one object carries the bodies below it along.
    for (RigidBody* body : bodies)
        body->moveObject();
    touches.collect(dispatcher);
    touches.deliver();
}

void Simulation::interpolate(float fraction)
{
    for (RigidBody* body : bodies)
        body->showBetweenSteps(fraction);
}

void Simulation::wakeBodies()
{
    for (const RigidBody* body : bodies) {
        if (Solid* solid = body->solid())
            solid->proxy.activate();
    }
}

void Simulation::submitSolidsNearBodies()
{
    for (const RigidBody* body : bodies) {
        if (Solid* solid = body->solid())
            submitSolidsNear(*solid);
    }
    const btCollisionObjectArray& submitted = dynamics.getCollisionObjectArray();
    // Runs backwards, so that taking a solid out of this array does not make the loop skip
    // another.
    for (int i = submitted.size() - 1; i >= 0; --i) {
        Solid& solid = Solid::of(*submitted[i]);
        // The exchange comes first so that every solid's mark is cleared for the next step, even
        // when the solid stays.
        if (!std::exchange(solid.nearBody, false) && !solid.dynamic() && !solid.collider.isStatic)
            solid.withdraw();
    }
}

void Simulation::submitSolidsNear(Solid& body)
{
    const Bounds surroundings = body.bounds.grown(Vec3(NearBodyMargin));
    const float reach = body.shape.outerRadius() + NearBodyMargin;
    solids.forEachMovable(
        Physics::collisionMask(body.object().layer),
        [&](Vec3 center, float radius) { return glm::distance(center, body.center) < radius + reach; },
        [&](Solid& solid) {
            if (solid.dynamic() || !solid.bounds.overlaps(surroundings))
                return;
            // Only the first body to reach a solid submits it. `stirred` keeps the answer, so that
            // other bodies near it wake too.
            if (!std::exchange(solid.nearBody, true))
                solid.stirred = solid.submit();
            if (solid.stirred)
                body.proxy.activate();
        });
}

} // namespace kf
