#pragma once

#include "engine/math/Bounds.h"
#include "engine/physics/Collider.h"
#include "engine/physics/bullet/CollisionShape.h"
#include "engine/scene/Object.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace kf {

class Simulation;

/// A running collider as the simulation knows it. Casts use it wherever it is; Bullet's world holds it only while it
/// is static, has a body or is near one.
class Solid {
public:
    explicit Solid(Collider& collider);
    ~Solid();

    static Solid& of(const btCollisionObject& proxy) { return *static_cast<Solid*>(proxy.getUserPointer()); }

    Object& object() const { return collider.object(); }
    LayerMask layerBit() const { return maskOf(object().layer); }

    /// Brings `shape`, `center`, `rotation` and `bounds` up to date with the collider and its object.
    void follow();
    /// Hands what `follow` found to Bullet's world, entering it if need be. Tells whether anything there changed.
    bool submit();
    /// Bullet has moved the proxy, so the next `submit` must place it even if the object has stayed where it was.
    void markMoved() { moved = true; }
    void withdraw();
    bool submitted() const { return proxy.getBroadphaseHandle() != nullptr; }

    /// Physics moves a solid that has a mass; 0 takes that back.
    void setMass(float mass, bool canTurn);
    bool dynamic() const { return ownMass > 0; }

    Collider& collider;
    const std::shared_ptr<Simulation> simulation;
    /// Counts up in the order in which colliders start to run.
    const std::uint64_t id;
    CollisionShape shape;
    Vec3 center{0};
    Quat rotation{1, 0, 0, 0};
    Bounds bounds;
    btRigidBody proxy;
    /// For one without a body: this step, a body is within reach.
    bool nearBody = false;
    /// And it has moved since the last step, which wakes that body.
    bool stirred = false;

private:
    void updateInertia();
    void submitSurface();

    float ownMass = 0;
    bool turns = false;
    bool moved = true;
    bool reshaped = true;
};

} // namespace kf
