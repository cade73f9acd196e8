/*
 * Grows a box around points and other boxes by per-axis minima and maxima, then answers size and
 * overlap questions.
 */
#pragma once

#include "engine/math/Math.h"

#include <glm/common.hpp>

#include <limits>

namespace kf {

/// A box along the axes, empty at first.
struct Bounds {
    // The limits start inside out, so the first point added replaces both.
    Vec3 low{std::numeric_limits<float>::max()};
    Vec3 high{std::numeric_limits<float>::lowest()};

    void add(Vec3 point) { add({point, point}); }
    void add(const Bounds& other)
    {
        low = glm::min(low, other.low);
        high = glm::max(high, other.high);
    }
    Bounds grown(Vec3 margin) const { return {low - margin, high + margin}; }
    Vec3 centre() const { return (low + high) / 2.f; }
    /// Zero while it is empty.
    Vec3 size() const { return glm::max(high - low, Vec3(0)); }
    bool overlaps(const Bounds& other) const
    {
        // Boxes that merely touch count as overlapping.
        return glm::all(glm::lessThanEqual(low, other.high)) && glm::all(glm::lessThanEqual(other.low, high));
    }
};

} // namespace kf
