#pragma once

#include "engine/physics/bullet/Dispatcher.h"
#include "engine/physics/bullet/SolidIndex.h"
#include "engine/physics/bullet/Touches.h"

#include <BulletCollision/BroadphaseCollision/btAxisSweep3.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace kf {

/// Bullet's world and all that is in it. The running colliders and bodies own it together, so it outlives each of them
/// and a new scene starts with a new one.
class Simulation {
public:
    Simulation();

    /// Makes one if there is none.
    static std::shared_ptr<Simulation> share();
    static std::shared_ptr<Simulation> current();

    void beginSteps();
    void step();
    void interpolate(float fraction);

    void wakeBodies();
    std::uint64_t nextId() { return ++lastId; }
    btDiscreteDynamicsWorld& world() { return dynamics; }

    SolidIndex solids;
    std::vector<RigidBody*> bodies;

private:
    void submitSolidsNearBodies();
    void submitSolidsNear(Solid& body);

    btDefaultCollisionConfiguration configuration;
    Dispatcher dispatcher;
    /// Bullet's tree broadphase balances itself by comparing addresses, which would make runs differ.
    bt32BitAxisSweep3 broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics;
    Touches touches;
    std::uint64_t lastId = 0;
};

} // namespace kf
