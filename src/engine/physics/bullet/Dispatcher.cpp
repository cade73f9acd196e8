/*
 * Sets up Bullet's dispatcher to filter pairs and to find mesh contacts in its own way. For each
 * pair that the broadphase reports, `findContacts` checks layers and parentage, then hands it to
 * Bullet's default callback. That callback creates a `MeshAlgorithm` for a box, sphere or capsule
 * against a triangle mesh, through the factory registered in the constructor. The algorithm stays
 * with its pair from step to step, along with the manifold that holds its contacts.
 */
#include "engine/physics/bullet/Dispatcher.h"

#include "engine/physics/Physics.h"
#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/MeshContacts.h"
#include "engine/physics/bullet/Solid.h"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

namespace kf {

namespace {

using Wrapper = const btCollisionObjectWrapper*;

/// Keeps the `MeshContacts` of one pair in a manifold, the mesh being its second body.
class MeshAlgorithm : public btCollisionAlgorithm {
public:
    struct Factory : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info, Wrapper a,
                                                       Wrapper b) override
        {
            // The mesh goes second whichever way round the pair comes. `processCollision` relies
            // on this order, which it reads back from the manifold.
            if (a->getCollisionShape()->isConcave())
                std::swap(a, b);
            return new (info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(MeshAlgorithm)))
                MeshAlgorithm(info, a, b);
        }
    };

    // The manifold lives as long as the algorithm, so ending a pair's algorithm also ends its
    // contacts.
    ~MeshAlgorithm() override { m_dispatcher->releaseManifold(manifold); }

    void processCollision(Wrapper, Wrapper, const btDispatcherInfo&, btManifoldResult* result) override
    {
        const btCollisionObject &body = *manifold->getBody0(), &mesh = *manifold->getBody1();
        const btTransform& meshPose = mesh.getWorldTransform();
        // The body's pose as seen from the mesh, so the triangles need no transforming.
        const btTransform pose = meshPose.inverseTimes(body.getWorldTransform());
        const float gap = manifold->getContactBreakingThreshold();
        btVector3 low, high, margin(gap, gap, gap);
        body.getCollisionShape()->getAabb(pose, low, high);

        MeshContacts contacts(*body.getCollisionShape(), pose, gap);
        static_cast<const btConcaveShape*>(mesh.getCollisionShape())
            ->processAllTriangles(&contacts, low - margin, high + margin);
        result->setPersistentManifold(manifold);
        // Points that the body has slid away from go first, or they might crowd out the new ones.
        result->refreshContactPoints();
        for (const MeshContacts::Point& point : contacts.exposed())
            result->addContactPoint(meshPose.getBasis() * toBullet(point.normal), meshPose(toBullet(point.position)),
                                    point.gap);
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override
    {
        return 1;
    }

    void getAllContactManifolds(btManifoldArray& all) override { all.push_back(manifold); }

private:
    MeshAlgorithm(const btCollisionAlgorithmConstructionInfo& info, Wrapper body, Wrapper mesh)
        : btCollisionAlgorithm(info),
          manifold(m_dispatcher->getNewManifold(body->getCollisionObject(), mesh->getCollisionObject()))
    {
    }

    btPersistentManifold* manifold;
};

/// A body does not bump into the colliders that it carries.
bool carries(const Solid& body, const Solid& other)
{
    if (!body.dynamic() || other.dynamic())
        return false;
    // The climb starts at the collider's own object, so a body's own colliders count as carried.
    // Running out of parents leaves the reference empty, which means no.
    Ref<Object> object = other.object();
    while (object && object.get() != &body.object())
        object = object->parent();
    return bool(object);
}

void findContacts(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info)
{
    const Solid& a = Solid::of(*static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject));
    const Solid& b = Solid::of(*static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject));
    if ((Physics::collisionMask(a.object().layer) & b.layerBit()) && !carries(a, b) && !carries(b, a)) {
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    } else if (btCollisionAlgorithm* algorithm = std::exchange(pair.m_algorithm, nullptr)) {
        // Old contacts would otherwise stay in the manifold. The memory came from the dispatcher,
        // so the algorithm is destroyed by hand and handed back; the pair, now without one, gets a
        // new one if the two may collide again.
        algorithm->~btCollisionAlgorithm();
        dispatcher.freeCollisionAlgorithm(algorithm);
    }
}

} // namespace

Dispatcher::Dispatcher(btCollisionConfiguration& configuration) : btCollisionDispatcher(&configuration)
{
    // Bullet keeps only the pointer, so one factory without state serves for the rest of the
    // program.
    static MeshAlgorithm::Factory factory;
    for (const int body : {BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE}) {
        for (const int mesh : {TRIANGLE_MESH_SHAPE_PROXYTYPE, SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE}) {
            registerCollisionCreateFunc(body, mesh, &factory);
            registerCollisionCreateFunc(mesh, body, &factory);
        }
    }
    setNearCallback(findContacts);
}

} // namespace kf
