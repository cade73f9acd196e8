#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <memory>

namespace kf {

class Solid;
struct Geometry;
struct MeshData;

/// A solid shape that follows its object, on its object's layer. With a `RigidBody` on the same object it is that
/// body's shape. Sizes are in the object's own space.
class Collider : public Component {
public:
    ~Collider() override;

    Vec3 center{0};
    /// Reports what enters it and blocks nothing.
    bool isTrigger = false;
    /// It never moves, so it costs nothing from step to step. Its values are read once, at the next cast or step.
    bool isStatic = false;
    /// Where two colliders meet, their frictions multiply and the greater bounciness counts.
    float friction = 0.6f;
    float bounciness = 0;

protected:
    Collider();

private:
    friend class RigidBody;
    friend class Solid;

    virtual Geometry geometry(Vec3 scale) const = 0;
    void onEnable() override;
    void onDisable() override;

    /// Exists while the collider is running.
    std::unique_ptr<Solid> solid;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1};

private:
    Geometry geometry(Vec3 scale) const override;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

private:
    Geometry geometry(Vec3 scale) const override;
};

/// Along the object's up axis.
class CapsuleCollider : public Collider {
public:
    float radius() const { return ownRadius; }
    /// From tip to tip.
    float height() const { return ownHeight; }
    void setSize(float radius, float height);

private:
    Geometry geometry(Vec3 scale) const override;

    float ownRadius = 0.5f;
    float ownHeight = 2;
};

/// The triangles of a mesh, for things without a rigid body. Rays pass through their backs.
class MeshCollider : public Collider {
public:
    std::shared_ptr<const MeshData> mesh;

private:
    Geometry geometry(Vec3 scale) const override;
};

} // namespace kf
