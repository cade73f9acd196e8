#pragma once

#include "engine/animation/Animator.h"

namespace kf {

/// A state of a person's animator, and how the game asks for it.
struct AnimatorState {
    /// The integer parameters that choose the states of the base layer and of the upper body's.
    static constexpr std::string_view selectors[] = {"iBLState", "iNLState"};
    static constexpr int noChange = -1;

    /// The layer's name, a dot and the state's.
    std::string_view path;
    int code = 0;
    int layer = 0;

    /// Tells whether the animator is already there.
    bool request(Animator& animator) const
    {
        const bool there = animator.inState(layer, path);
        animator.setInteger(selectors[layer], there ? noChange : code);
        return there;
    }

    /// Asks for the state frame after frame, and is true once, when its clip has ended. `pending` is its memory.
    bool playThrough(Animator& animator, bool& pending) const
    {
        if (!request(animator))
            pending = true;
        else if (animator.normalizedTime(layer) >= 1)
            return std::exchange(pending, false);
        return false;
    }
};

} // namespace kf
