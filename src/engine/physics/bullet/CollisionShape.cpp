/*
 * Turns a `Geometry` into the Bullet shape that stands for it, and measures a ball around that
 * shape. `set` rebuilds only on a change; primitives and scaled meshes live in the object's own
 * storage, while an unscaled mesh uses the shape inside a tree shared by all users of that mesh.
 * `treeOf` keeps the trees in a list for the whole program and drops those whose mesh is gone.
 */
#include "engine/physics/bullet/CollisionShape.h"

#include "engine/assets/ModelData.h"
#include "engine/physics/bullet/Convert.h"

#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

namespace kf {

/// Points into its mesh, so whoever uses it holds the mesh too.
struct TriangleTree {
    std::weak_ptr<const MeshData> mesh;
    btTriangleIndexVertexArray triangles;
    /// None for a mesh without triangles.
    std::optional<btBvhTriangleMeshShape> shape;
};

namespace {

// Bullet reads the indices and vertices in place, so nothing is copied and the surface must stay
// put. Leftover indices are ignored: 7 of them make 2 triangles.
btIndexedMesh trianglesOf(const Surface& surface)
{
    btIndexedMesh part;
    part.m_numTriangles = int(surface.indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(surface.indices.data());
    part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
    part.m_numVertices = int(surface.vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(&surface.vertices.front().position);
    part.m_vertexStride = sizeof(Vertex);
    return part;
}

std::shared_ptr<TriangleTree> buildTree(const std::shared_ptr<const MeshData>& mesh)
{
    auto tree = std::make_shared<TriangleTree>();
    tree->mesh = mesh;
    Vec3 low(BT_LARGE_FLOAT), high(-BT_LARGE_FLOAT);
    for (const Surface& surface : mesh->surfaces) {
        if (surface.indices.size() < 3)
            continue;
        tree->triangles.addIndexedMesh(trianglesOf(surface));
        for (const Vertex& vertex : surface.vertices) {
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position);
        }
    }
    // Must come before the shape is made, which then takes these bounds instead of working them
    // out from the triangles.
    tree->triangles.setPremadeAabb(toBullet(low), toBullet(high));
    if (tree->triangles.getNumSubParts() > 0)
        tree->shape.emplace(&tree->triangles, true);
    return tree;
}

std::shared_ptr<TriangleTree> treeOf(const std::shared_ptr<const MeshData>& mesh)
{
    static std::vector<std::shared_ptr<TriangleTree>> trees;
    std::erase_if(trees, [](const auto& tree) { return tree->mesh.expired(); });
    for (const auto& tree : trees) {
        if (tree->mesh.lock() == mesh)
            return tree;
    }
    return trees.emplace_back(buildTree(mesh));
}

} // namespace

bool CollisionShape::set(Geometry wanted)
{
    if (wanted == geometry)
        return false;
    geometry = std::move(wanted);
    shape = &build();
    btVector3 low, high;
    shape->getAabb(btTransform::getIdentity(), low, high);
    // Takes the farther side on each axis, as a mesh need not be centred on its origin. A box of
    // half sizes 1, 2 and 2 gives a radius of 3.
    boundingRadius = glm::length(glm::max(-fromBullet(low), fromBullet(high)));
    return true;
}

float CollisionShape::innerRadius() const
{
    return std::min(geometry.size.x, std::min(geometry.size.y, geometry.size.z));
}

btCollisionShape& CollisionShape::build()
{
    const Vec3 size = geometry.size;
    switch (geometry.kind) {
    case Geometry::Kind::Box:
        return storage.emplace<btBoxShape>(toBullet(size));
    case Geometry::Kind::Sphere:
        return storage.emplace<btSphereShape>(size.x);
    case Geometry::Kind::Capsule:
        // Bullet wants the length between the centres of the round ends: radius 0.5 and half
        // height 1 give 1.
        return storage.emplace<btCapsuleShape>(size.x, 2 * (size.y - size.x));
    case Geometry::Kind::Mesh:
        break;
    }
    return buildMesh();
}

btCollisionShape& CollisionShape::buildMesh()
{
    tree = geometry.mesh ? treeOf(geometry.mesh) : nullptr;
    if (!tree || !tree->shape)
        return storage.emplace<btEmptyShape>();
    if (geometry.size == Vec3(1))
        return *tree->shape;
    return storage.emplace<btScaledBvhTriangleMeshShape>(&*tree->shape, toBullet(geometry.size));
}

} // namespace kf
