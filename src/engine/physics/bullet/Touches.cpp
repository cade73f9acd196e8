/*
 * Turns Bullet's contact manifolds into enter, stay and exit messages by comparing two sorted
 * lists. `collect` makes the last list `previous` and fills `present`; `deliver` then looks each
 * touch up in the other list. Call them in turn, since a second `collect` would discard a list
 * before its endings were told.
 */
#include "engine/physics/bullet/Touches.h"

#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/Solid.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <algorithm>

namespace kf {

namespace {
/// Bullet also keeps points that are only about to touch.
constexpr float TouchingGap = 0.005f;
} // namespace

void Touches::collect(btDispatcher& dispatcher)
{
    std::swap(present, previous);
    present.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i)
        add(*dispatcher.getManifoldByIndexInternal(i));
    // `deliver` searches by halving, which needs this order.
    std::sort(present.begin(), present.end());
}

void Touches::add(const btPersistentManifold& manifold)
{
    if (manifold.getNumContacts() == 0)
        return;
    const Solid &a = Solid::of(*manifold.getBody0()), &b = Solid::of(*manifold.getBody1());
    // Bullet may name a pair either way round. With ids 7 and 3 the touch is stored as (3, 7)
    // regardless, so it is found again next step; the normal, which points from B to A, is turned
    // to point at `first`.
    const bool swapped = b.id < a.id;
    const Solid &first = swapped ? b : a, &second = swapped ? a : b;
    Touch touch{{first.id, second.id}, first.collider, second.collider, a.collider.isTrigger || b.collider.isTrigger};
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        const Vec3 normal = fromBullet(point.m_normalWorldOnB);
        // A gap of 0.003 counts; one of 0.01 counts only if the point pushed. A manifold caches at
        // most four points, which `contacts` has room for.
        if (point.getDistance() < TouchingGap || point.getAppliedImpulse() > 0)
            touch.contacts[touch.contactCount++] = {fromBullet(point.m_positionWorldOnB), swapped ? -normal : normal};
    }
    if (touch.contactCount > 0)
        present.push_back(touch);
}

void Touches::deliver() const
{
    for (Touch touch : previous) {
        touch.contactCount = 0;
        if (!std::binary_search(present.begin(), present.end(), touch))
            tell(touch, CollisionExit, TriggerExit);
    }
    for (const Touch& touch : present) {
        if (std::binary_search(previous.begin(), previous.end(), touch))
            tell(touch, CollisionStay, TriggerStay);
        else
            tell(touch, CollisionEnter, TriggerEnter);
    }
}

void Touches::tell(Touch touch, Message<Collision> collision, Message<Ref<Collider>> trigger)
{
    const auto contacts = std::span(touch.contacts).first(touch.contactCount);
    // `touch` is a copy, so swapping sides and flipping normals for the second object leaves the
    // stored lists alone.
    for (int side = 0; side < 2 && touch.first && touch.second; ++side) {
        if (touch.trigger)
            touch.first->object().send(trigger, touch.second);
        else
            touch.first->object().send(collision, {touch.second, contacts});
        std::swap(touch.first, touch.second);
        for (Contact& contact : contacts)
            contact.normal = -contact.normal;
    }
}

} // namespace kf
