#pragma once

#include "engine/physics/Geometry.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <variant>

namespace kf {

struct TriangleTree;

/// Bullet's form of a `Geometry`. Resizing allocates nothing, and the triangles of a mesh are indexed once for as long
/// as the mesh exists.
class CollisionShape {
public:
    CollisionShape() = default;
    CollisionShape(const CollisionShape&) = delete;

    /// Tells whether that changed anything.
    bool set(Geometry wanted);
    btCollisionShape& get() const { return *shape; }
    /// Of the largest ball inside it and of a ball around it, both about its origin.
    float innerRadius() const;
    float outerRadius() const { return boundingRadius; }

private:
    btCollisionShape& build();
    btCollisionShape& buildMesh();

    Geometry geometry{.size = Vec3(-1)};
    std::shared_ptr<TriangleTree> tree;
    std::variant<btEmptyShape, btBoxShape, btSphereShape, btCapsuleShape, btScaledBvhTriangleMeshShape> storage;
    btCollisionShape* shape = &std::get<btEmptyShape>(storage);
    float boundingRadius = 0;
};

} // namespace kf
