#pragma once

#include "engine/math/Math.h"

#include <BulletCollision/CollisionShapes/btTriangleCallback.h>

#include <array>
#include <span>

class btCollisionShape;
class btTransform;

namespace kf {

/// The contacts of a sphere, capsule or box with the triangles of a mesh, in the mesh's space. Bullet's general search
/// loses precision on large triangles and reports the edges between triangles as slopes; both trip up what slides.
class MeshContacts : public btTriangleCallback {
public:
    struct Point {
        /// On the mesh, and away from it.
        Vec3 position;
        Vec3 normal;
        /// Negative for an overlap.
        float gap;
        bool onFace;
    };

    MeshContacts(const btCollisionShape& shape, const btTransform& pose, float widestGap);

    void processTriangle(btVector3* corners, int part, int index) override;
    /// Once all triangles are in: every contact with a face, and those with the edges that stick out.
    std::span<const Point> exposed();

private:
    using Triangle = std::array<Vec3, 3>;

    void touchFace(const Triangle& triangle, Vec3 normal);
    void touchEdge(Vec3 from, Vec3 to);
    void add(const Point& point);

    Vec3 center;
    float widestGap;
    /// What meets faces: the centres of round ends, or the corners of a box.
    std::array<Vec3, 8> tips;
    std::size_t tipCount = 0;
    float tipRadius = 0;
    /// What meets edges: the largest capsule inside the shape, from `center - halfAxis` to `center + halfAxis`.
    Vec3 halfAxis{0};
    float radius = 0;

    /// Faces first, then the deepest.
    std::array<Point, 24> points;
    std::size_t count = 0;
};

} // namespace kf
