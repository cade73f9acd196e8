#pragma once

#include <functional>

namespace kf {

/// What to do afterwards; may be empty. One that is still pending when the scene changes is dropped, so it may refer to
/// the screen that made it.
using Action = std::function<void()>;

inline void runIfSet(const Action& action)
{
    if (action)
        action();
}

} // namespace kf
