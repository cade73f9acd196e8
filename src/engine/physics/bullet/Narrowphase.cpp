/*
 * Decides whether a pair of solids may touch and finds its contacts, thinning those with a mesh.
 * `findContacts` drops the algorithm of a pair that must not collide, leaves two convex shapes to
 * Bullet's default callback, and sends the rest through `findMeshContacts`. There Bullet's own
 * algorithm reports into a `MeshContacts`, which sorts the points by depth and passes on only
 * those that no earlier one hides. Layers and parents are read at each call, so changes count from
 * the next one.
 */
#include "engine/physics/bullet/Narrowphase.h"

#include "engine/physics/Physics.h"
#include "engine/physics/bullet/Solid.h"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include <algorithm>
#include <array>

namespace kf {

namespace {

/// Holds back the contacts with a mesh's triangles until all are known. A contact's plane keeps a convex shape off
/// everything on or behind that plane, so a shallower contact there adds nothing but a false slope.
class MeshContacts : public btManifoldResult {
public:
    using btManifoldResult::btManifoldResult;

    void addContactPoint(const btVector3& normal, const btVector3& point, btScalar distance) override
    {
        if (distance > m_manifoldPtr->getContactBreakingThreshold())
            return;
        if (count < Capacity)
            ++count;
        else if (distance >= found.back().distance)
            return;
        std::size_t place = count - 1;
        for (; place > 0 && found[place - 1].distance > distance; --place)
            found[place] = found[place - 1];
        found[place] = {normal, point, distance};
    }

    void keepTheExposed()
    {
        auto kept = found.begin();
        for (const Candidate& candidate : std::span(found).first(count)) {
            // Only kept points may hide others. The list is sorted, so these are all at least as
            // deep as the candidate.
            if (std::any_of(found.begin(), kept, [&](const Candidate& deeper) { return deeper.hides(candidate); }))
                continue;
            // Names the base class, since a plain call would come back to the override and only be
            // gathered again.
            btManifoldResult::addContactPoint(candidate.normal, candidate.point, candidate.distance);
            *kept++ = candidate;
        }
    }

private:
    struct Candidate {
        btVector3 normal;
        btVector3 point;
        float distance;

        bool hides(const Candidate& other) const
        {
            constexpr float Flatness = 0.002f, SameDirection = 0.999999f;
            // The other point lies on or behind this plane and the normals differ. Points with the
            // same normal stay, so a flat side keeps the several supports it rests on.
            return normal.dot(other.point - point) < Flatness && normal.dot(other.normal) < SameDirection;
        }
    };

    static constexpr std::size_t Capacity = 16;
    /// Deepest first.
    std::array<Candidate, Capacity> found;
    std::size_t count = 0;
};

/// A body does not bump into the colliders that it carries.
bool carries(const Solid& body, const Solid& other)
{
    if (!body.dynamic() || other.dynamic())
        return false;
    Ref<Object> object = other.object();
    while (object && object.get() != &body.object())
        object = object->parent();
    return bool(object);
}

bool collide(const Solid& a, const Solid& b)
{
    return (Physics::collisionMask(a.object().layer) & b.layerBit()) && !carries(a, b) && !carries(b, a);
}

void findMeshContacts(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info,
                      const btCollisionObject& a, const btCollisionObject& b)
{
    const btCollisionObjectWrapper first(nullptr, a.getCollisionShape(), &a, a.getWorldTransform(), -1, -1);
    const btCollisionObjectWrapper second(nullptr, b.getCollisionShape(), &b, b.getWorldTransform(), -1, -1);
    // Kept in the pair, so the algorithm and what it holds last from one call to the next.
    if (!pair.m_algorithm)
        pair.m_algorithm = dispatcher.findAlgorithm(&first, &second, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    MeshContacts contacts(&first, &second);
    pair.m_algorithm->processCollision(&first, &second, info, &contacts);
    contacts.keepTheExposed();
}

} // namespace

void findContacts(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info)
{
    const auto& a = *static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto& b = *static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (!collide(Solid::of(a), Solid::of(b))) {
        if (btCollisionAlgorithm* algorithm = std::exchange(pair.m_algorithm, nullptr)) {
            algorithm->~btCollisionAlgorithm();
            dispatcher.freeCollisionAlgorithm(algorithm);
        }
    } else if (a.getCollisionShape()->isConvex() && b.getCollisionShape()->isConvex()) {
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    } else if (dispatcher.needsCollision(&a, &b)) {
        // Bullet's default callback asks `needsCollision` itself, so it is asked here only for the
        // pairs that go round that callback.
        findMeshContacts(pair, dispatcher, info, a, b);
    }
}

} // namespace kf
