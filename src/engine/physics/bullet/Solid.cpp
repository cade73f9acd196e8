/*
 * Keeps one collider's shape and placement in step with its object and passes them to Bullet.
 * `follow` compares them with the object and raises `moved` and `reshaped`; `submit` alone lowers
 * these, so it may come several `follow` calls later and still miss nothing. `setMass` raises both
 * flags too, and the new mass reaches Bullet at the next `submit`.
 */
#include "engine/physics/bullet/Solid.h"

#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/Simulation.h"

namespace kf {

namespace {
constexpr float RestingSpeed = 0.05f;
constexpr float RestingSpin = 1;
constexpr float SpinDamping = 0.3f;
} // namespace

Solid::Solid(Collider& collider)
    : collider(collider), simulation(Simulation::share()), id(simulation->nextId()), proxy(0, nullptr, &shape.get())
{
    proxy.setUserPointer(this);
    proxy.setSleepingThresholds(RestingSpeed, RestingSpin);
    proxy.setDamping(0, SpinDamping);
    simulation->solids.add(*this);
}

Solid::~Solid()
{
    // Taking a static solid away wakes the bodies, since one asleep on it would otherwise hang
    // where it was.
    if (submitted() && !dynamic())
        simulation->wakeBodies();
    withdraw();
    simulation->solids.remove(*this);
}

void Solid::follow()
{
    const Pose& pose = object().pose();
    const Vec3 newCenter = pose.point(collider.center);
    if (shape.set(collider.geometry(pose.scale))) {
        proxy.setCollisionShape(&shape.get());
        reshaped = true;
    } else if (newCenter == center && pose.rotation == rotation) {
        return;
    }
    center = newCenter;
    rotation = pose.rotation;
    moved = true;
    btVector3 low, high;
    shape.get().getAabb(toBullet(center, rotation), low, high);
    bounds = {fromBullet(low), fromBullet(high)};
}

bool Solid::submit()
{
    btDiscreteDynamicsWorld& world = simulation->world();
    submitSurface();
    if (reshaped) {
        updateInertia();
        // The cached pairs hold contacts and algorithms made for the old shape, so Bullet must
        // drop them.
        if (submitted())
            world.getPairCache()->cleanProxyFromPairs(proxy.getBroadphaseHandle(), world.getDispatcher());
    }
    // A single `|` evaluates both sides; with `||` a raised `moved` would leave `reshaped` raised
    // for another round.
    const bool changed = std::exchange(moved, false) | std::exchange(reshaped, false);
    if (changed)
        proxy.setCenterOfMassTransform(toBullet(center, rotation));
    // Entering sorts the proxy by its flags and takes its box from its transform, so both are set
    // by now.
    if (!submitted())
        world.addRigidBody(&proxy);
    else if (changed)
        world.updateSingleAabb(&proxy);
    return changed;
}

void Solid::submitSurface()
{
    proxy.setFriction(collider.friction);
    proxy.setRestitution(collider.bounciness);
    proxy.setCollisionFlags((dynamic() ? 0 : btCollisionObject::CF_STATIC_OBJECT)
                            | (collider.isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
}

void Solid::withdraw()
{
    if (submitted())
        simulation->world().removeRigidBody(&proxy);
}

void Solid::setMass(float mass, bool canTurn)
{
    if (mass == ownMass && canTurn == turns)
        return;
    // Bullet sorts what it holds into moving and fixed as it enters.
    if ((mass > 0) != dynamic())
        withdraw();
    ownMass = mass;
    turns = canTurn;
    reshaped = moved = true;
    proxy.setLinearVelocity({0, 0, 0});
    proxy.setAngularVelocity({0, 0, 0});
}

void Solid::updateInertia()
{
    btVector3 inertia(0, 0, 0);
    // Bullet reads zero inertia as infinite, so a body that may not turn still moves.
    if (dynamic() && turns)
        shape.get().calculateLocalInertia(ownMass, inertia);
    proxy.setMassProps(ownMass, inertia);
    proxy.setFlags(0);
}

} // namespace kf
