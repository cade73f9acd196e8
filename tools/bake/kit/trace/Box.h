#pragma once

#include "engine/math/Math.h"

namespace kf::bake {

/// A box along the axes; empty until it has grown.
struct Box {
    Vec3 low{INFINITY};
    Vec3 high{-INFINITY};

    void grow(Vec3 point) { grow({point, point}); }
    void grow(const Box& other)
    {
        low = glm::min(low, other.low);
        high = glm::max(high, other.high);
    }
    Vec3 centre() const { return (low + high) / 2.f; }
    Vec3 size() const { return glm::max(high - low, Vec3(0)); }
    bool contains(Vec3 point) const { return glm::clamp(point, low, high) == point; }
};

} // namespace kf::bake
