/*
 * Boxes and the test of whether a projection may show them.
 */
#pragma once

#include "engine/math/Math.h"

#include <glm/common.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <array>
#include <limits>

namespace kf::render {

/// A box along the axes, empty at first.
struct Bounds {
    // Inside out, so the first point added becomes both corners. Centre and size mean nothing
    // before that.
    Vec3 low{std::numeric_limits<float>::max()};
    Vec3 high{std::numeric_limits<float>::lowest()};

    void add(Vec3 point)
    {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    void add(const Bounds& other)
    {
        low = glm::min(low, other.low);
        high = glm::max(high, other.high);
    }
    Bounds grown(float margin) const { return {low - margin, high + margin}; }
    Vec3 centre() const { return (low + high) / 2.f; }
    Vec3 size() const { return high - low; }
    bool overlaps(const Bounds& other) const
    {
        return glm::all(glm::lessThanEqual(low, other.high)) && glm::all(glm::lessThanEqual(other.low, high));
    }
};

/// What a projection shows, in the space that it projects from.
class Frustum {
public:
    explicit Frustum(const Mat4& toClip)
    {
        // Clip space keeps -w <= x <= w, which gives the planes w + x >= 0 and w - x >= 0,
        // likewise for y and z. glm stores columns, hence the transpose.
        const Mat4 rows = glm::transpose(toClip);
        for (int axis = 0; axis < 3; ++axis) {
            planes[2 * axis] = rows[3] + rows[axis];
            planes[2 * axis + 1] = rows[3] - rows[axis];
        }
    }

    bool touches(const Bounds& box) const
    {
        const Vec3 centre = box.centre(), reach = box.size() / 2.f;
        // Tests the box's furthest point along the plane's normal. Only the sign counts, so planes
        // need no normalising. A box outside near an edge of the frustum may still pass.
        return std::ranges::all_of(planes, [&](const Vec4& plane) {
            return glm::dot(Vec3(plane), centre) + glm::dot(glm::abs(Vec3(plane)), reach) + plane.w >= 0;
        });
    }

private:
    std::array<Vec4, 6> planes;
};

} // namespace kf::render
