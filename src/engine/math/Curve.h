#pragma once

#include "engine/math/Math.h"

#include <utility>
#include <vector>

namespace kf {

/// A value over time, straight between its keys, which are in order of time.
template <class T>
struct Keyed {
    std::vector<std::pair<float, T>> keys;
    /// Repeats before the first key and after the last, instead of holding them.
    bool loop = false;

    T at(float time) const
    {
        if (keys.empty())
            return T(0);
        const float first = keys.front().first, span = keys.back().first - first;
        if (loop && span > 0)
            time -= std::floor((time - first) / span) * span;
        for (std::size_t i = 1; i < keys.size(); ++i) {
            const auto& [from, a] = keys[i - 1];
            const auto& [to, b] = keys[i];
            if (time < to)
                return blend(a, b, (time - from) / (to - from));
        }
        return keys.back().second;
    }
};

using Curve = Keyed<float>;
using Gradient = Keyed<Color>;

} // namespace kf
