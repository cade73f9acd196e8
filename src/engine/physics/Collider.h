#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <memory>

namespace kf {

struct MeshData;

/// A solid shape that follows its object, on its object's layer. With a `RigidBody` on the same object it is that
/// body's shape. Sizes are in the object's own space.
class Collider : public Component {
public:
    ~Collider() override;

    Vec3 center{0};
    /// Reports what enters it and blocks nothing.
    bool isTrigger = false;
    /// It never moves, so it costs nothing from step to step.
    bool isStatic = false;
    float friction = 0.6f;
    float bounciness = 0;

protected:
    Collider();
};

class BoxCollider : public Collider {
public:
    Vec3 size{1};
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
};

/// Along the object's up axis.
class CapsuleCollider : public Collider {
public:
    float radius() const;
    /// From tip to tip.
    float height() const;
    void setSize(float radius, float height);
};

/// The triangles of a mesh, for things without a rigid body.
class MeshCollider : public Collider {
public:
    std::shared_ptr<const MeshData> mesh;
};

} // namespace kf
