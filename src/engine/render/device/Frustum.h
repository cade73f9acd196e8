/*
 * Derives six planes from a projection matrix and tests boxes against them. If the matrix also
 * contains a model's pose, the boxes are taken in the model's own space.
 */
#pragma once

#include "engine/math/Bounds.h"

#include <glm/common.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <array>

namespace kf::render {

/// What a projection shows, in the space that it projects from.
class Frustum {
public:
    explicit Frustum(const Mat4& toClip)
    {
        // A point is inside if -w <= x <= w in clip space, and likewise for y and z; each bound is
        // a sum or difference of two matrix rows.
        const Mat4 rows = glm::transpose(toClip);
        for (int axis = 0; axis < 3; ++axis) {
            planes[2 * axis] = rows[3] + rows[axis];
            planes[2 * axis + 1] = rows[3] - rows[axis];
        }
    }

    bool touches(const Bounds& box) const
    {
        const Vec3 centre = box.centre(), reach = box.size() / 2.f;
        return std::ranges::all_of(planes, [&](const Vec4& plane) {
            // Only a box wholly behind one plane fails, so a box just outside a corner of the view
            // may still pass.
            return glm::dot(Vec3(plane), centre) + glm::dot(glm::abs(Vec3(plane)), reach) + plane.w >= 0;
        });
    }

private:
    std::array<Vec4, 6> planes;
};

} // namespace kf::render
