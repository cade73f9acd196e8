#pragma once

#include <functional>

namespace kf {

/// What to do afterwards; may be empty. It may run after a scene change, so one that calls into a screen holds a `Ref`
/// to it.
using Action = std::function<void()>;

inline void runIfSet(const Action& action)
{
    if (action)
        action();
}

} // namespace kf
