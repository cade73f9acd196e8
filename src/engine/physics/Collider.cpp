/*
 * Turns the sizes of a collider and its object's scale into the half extents of a Geometry, and
 * holds a Solid from onEnable to onDisable.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/bullet/Solid.h"

namespace kf {

// Defined here because the header only declares Solid, and a unique_ptr needs the whole type to
// delete it.
Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::onEnable()
{
    solid = std::make_unique<Solid>(*this);
}

void Collider::onDisable()
{
    solid.reset();
}

Geometry BoxCollider::geometry(Vec3 scale) const
{
    return {Geometry::Kind::Box, glm::abs(size * scale) / 2.f};
}

Geometry SphereCollider::geometry(Vec3 scale) const
{
    return {Geometry::Kind::Sphere, Vec3(radius * largest(scale))};
}

void CapsuleCollider::setSize(float radius, float height)
{
    ownRadius = radius;
    ownHeight = height;
}

Geometry CapsuleCollider::geometry(Vec3 scale) const
{
    // Half the height is never less than the radius: with radius 0.5, height 2 and scale (1, 0.25,
    // 2) the radius is 1, and 0.25 is raised to 1.
    const float radius = ownRadius * largest(flattened(scale));
    return {Geometry::Kind::Capsule, {radius, std::max(radius, ownHeight * std::abs(scale.y) / 2), radius}};
}

Geometry MeshCollider::geometry(Vec3 scale) const
{
    return {Geometry::Kind::Mesh, scale, mesh};
}

} // namespace kf
