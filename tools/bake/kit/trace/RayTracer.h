#pragma once

#include "engine/math/Math.h"

#include <array>
#include <optional>
#include <vector>

namespace kf::bake {

/// Finds where rays meet a fixed set of triangles. Safe to use from many threads.
class RayTracer {
public:
    struct Hit {
        int triangle = 0;
        float distance = 0;
        /// The shares of the triangle's three corners in the point.
        Vec3 shares{0};
        bool fromBehind = false;
    };

    /// Three corners to a triangle.
    explicit RayTracer(const std::vector<Vec3>& corners);

    /// The nearest hit, on either side of a triangle, between the two distances.
    std::optional<Hit> cast(const Ray& ray, float farthest = INFINITY, float nearest = 0) const;
    bool isClear(Vec3 from, Vec3 to) const;

private:
    using Four = float __attribute__((vector_size(16)));
    struct Triangle {
        Vec3 corner, side1, side2;
        int index;
    };
    /// A run of triangles, or with no count the branch at `first`.
    struct Child {
        int first = 0, count = 0;
    };
    struct Branch {
        std::array<Four, 3> low, high;
        std::array<Child, 4> children;
    };

    int addBranch(Child run);
    std::array<Child, 2> split(Child run);
    void hitTriangles(Child run, const Ray& ray, float nearest, Hit& best) const;

    std::vector<Triangle> triangles;
    std::vector<Branch> branches;
};

} // namespace kf::bake
