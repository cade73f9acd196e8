/*
 * Answers ray, line, sphere and capsule queries by testing solids one at a time along a way that
 * shortens with each hit. The `Physics` functions build a `Cast`, directly or through one another,
 * give it a shape if it has one, and call `against`, which visits static solids first and then
 * movable ones. For each solid the way is clipped to the solid's grown bounds, and Bullet is asked
 * about that stretch alone. `reach` and `nearest` carry the result from one solid to the next, so
 * a `Cast` serves for one query.
 */
#include "engine/physics/RigidBody.h"
#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/Simulation.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace kf {

namespace {

// Caps the reach, so an endless distance still gives Bullet finite end points.
constexpr float LongestCast = 10000;
// Gives flat bounds some depth. Without it a wall of no thickness would be entered and left at the
// same distance, and `stretchWithin` would find nothing.
constexpr float BoundsMargin = 0.05f;

/// A part of a cast's way, as distances from its start.
struct Stretch {
    float from = 0;
    float to = 0;

    float at(float fraction) const { return from + (to - from) * fraction; }
};

// Intersects the way with the slab between the bounds' two planes on each axis. Bounds from 4 to 6
// ahead give 4 to 6 for a distance of 10, 4 to 5 for a distance of 5, and nothing for 3.
std::optional<Stretch> stretchWithin(const Bounds& bounds, const Ray& ray, float distance)
{
    Stretch stretch{0, distance};
    for (int axis = 0; axis < 3; ++axis) {
        const float low = bounds.low[axis] - ray.origin[axis], high = bounds.high[axis] - ray.origin[axis];
        if (const float rate = ray.direction[axis]; rate != 0) {
            stretch.from = std::max(stretch.from, std::min(low / rate, high / rate));
            stretch.to = std::min(stretch.to, std::max(low / rate, high / rate));
        } else if (low > 0 || high < 0) {
            return std::nullopt;
        }
    }
    return stretch.from < stretch.to ? std::optional(stretch) : std::nullopt;
}

/// A ray, or a convex shape moved along one.
class Cast {
public:
    Cast(Ray ray, float distance) : ray{ray.origin, normalized(ray.direction)}, reach(std::min(distance, LongestCast))
    {
    }

    // Keeps a pointer to the shape, which must outlive the call to `against`. The callers below
    // pass a temporary, and it lives until the end of their whole expression.
    Cast& of(const btConvexShape& swept, Quat turn)
    {
        shape = &swept;
        rotation = turn;
        btVector3 low, high;
        swept.getAabb(toBullet(Vec3(0), turn), low, high);
        // With the shape at the origin, the upper corner is its half size, as spheres and capsules
        // are centred there: a radius of 0.5 makes 0.55 with the margin.
        halfSize += fromBullet(high);
        return *this;
    }

    std::optional<Hit> against(LayerMask mask)
    {
        const auto simulation = Simulation::current();
        if (!simulation || ray.direction == Vec3(0))
            return std::nullopt;
        const auto test = [this](Solid& solid) { trySolid(solid); };
        simulation->solids.forEachStatic(mask, test);
        simulation->solids.forEachMovable(
            mask, [this](Vec3 center, float radius) { return passes(center, radius); }, test);
        if (nearest)
            nearest->body = nearest->collider->object().get<RigidBody>();
        return nearest;
    }

private:
    btTransform poseAt(float distance) const { return toBullet(ray.origin + ray.direction * distance, rotation); }

    // Measures from the nearest point of the way still left, so movable solids well beyond an
    // earlier hit drop out.
    bool passes(Vec3 center, float radius) const
    {
        const float along = std::max(0.f, std::min(glm::dot(center - ray.origin, ray.direction), reach));
        return glm::distance(center, ray.origin + ray.direction * along) < radius + glm::length(halfSize);
    }

    /// Bullet sees only the stretch near the solid, which keeps a long cast as exact as a short one.
    void trySolid(Solid& solid)
    {
        const auto stretch = stretchWithin(solid.bounds.grown(halfSize), ray, reach);
        if (!stretch || solid.collider.isTrigger || (stretch->from == 0 && startsInside(solid)))
            return;
        if (auto hit = shape ? sweep(solid, *stretch) : trace(solid, *stretch)) {
            hit->collider = solid.collider;
            // Later solids are clipped to this distance, so a later hit can only be as near or
            // nearer and needs no comparison.
            reach = hit->distance;
            nearest = hit;
        }
    }

    bool startsInside(const Solid& solid) const
    {
        // A triangle mesh has no inside to start in, and the detector below takes convex shapes
        // only.
        if (!solid.shape.get().isConvex())
            return false;
        const btSphereShape point(0);
        btVoronoiSimplexSolver simplex;
        btGjkEpaPenetrationDepthSolver depth;
        btGjkPairDetector detector(shape ? shape : &point, static_cast<btConvexShape*>(&solid.shape.get()), &simplex,
                                   &depth);
        btGjkPairDetector::ClosestPointInput input;
        input.m_transformA = poseAt(0);
        input.m_transformB = toBullet(solid.center, solid.rotation);
        btPointCollector closest;
        detector.getClosestPoints(input, closest, nullptr);
        return !closest.m_hasResult || closest.m_distance < 0;
    }

    std::optional<Hit> trace(Solid& solid, Stretch stretch) const
    {
        const btTransform from = poseAt(stretch.from), to = poseAt(stretch.to);
        btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
        result.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
        btCollisionWorld::rayTestSingle(from, to, &solid.proxy, &solid.shape.get(),
                                        toBullet(solid.center, solid.rotation), result);
        return result.hasHit() ? std::optional(hitOf(result, stretch)) : std::nullopt;
    }

    std::optional<Hit> sweep(Solid& solid, Stretch stretch) const
    {
        const btTransform from = poseAt(stretch.from), to = poseAt(stretch.to);
        btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
        btCollisionWorld::objectQuerySingle(shape, from, to, &solid.proxy, &solid.shape.get(),
                                            toBullet(solid.center, solid.rotation), result, 0);
        return result.hasHit() ? std::optional(hitOf(result, stretch)) : std::nullopt;
    }

    template <class Result>
    static Hit hitOf(const Result& result, Stretch stretch)
    {
        // Bullet's fraction is of the stretch, not of the whole cast: 0.5 of a stretch from 4 to 6
        // is a distance of 5.
        return {fromBullet(result.m_hitPointWorld), normalized(fromBullet(result.m_hitNormalWorld)),
                stretch.at(result.m_closestHitFraction)};
    }

    Ray ray;
    /// Shrinks to the nearest hit so far.
    float reach;
    const btConvexShape* shape = nullptr;
    Quat rotation{1, 0, 0, 0};
    Vec3 halfSize{BoundsMargin};
    std::optional<Hit> nearest;
};

} // namespace

std::optional<Hit> Physics::raycast(Ray ray, float distance, LayerMask mask)
{
    return Cast(ray, distance).against(mask);
}

std::optional<Hit> Physics::linecast(Vec3 from, Vec3 to, LayerMask mask)
{
    return raycast({from, to - from}, glm::distance(from, to), mask);
}

std::optional<Hit> Physics::sphereCast(Ray ray, float radius, float distance, LayerMask mask)
{
    return Cast(ray, distance).of(btSphereShape(radius), {1, 0, 0, 0}).against(mask);
}

std::optional<Hit> Physics::capsuleCast(Vec3 a, Vec3 b, float radius, Vec3 direction, float distance, LayerMask mask)
{
    const Vec3 axis = normalized(b - a);
    if (axis == Vec3(0))
        return sphereCast({a, direction}, radius, distance, mask);
    // Turns Bullet's upright capsule onto the line from `a` to `b`. The cast follows the middle of
    // that line, so the hit's distance is how far the middle travels.
    const Quat rotation = fromBullet(shortestArcQuat(toBullet(Axis::up), toBullet(axis)));
    return Cast({(a + b) / 2.f, direction}, distance)
        .of(btCapsuleShape(radius, glm::distance(a, b)), rotation)
        .against(mask);
}

} // namespace kf
