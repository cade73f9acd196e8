#pragma once

#include "engine/scene/Object.h"
#include "game/core/Order.h"

namespace kf {

/// Keeps a figure on its feet while the enemy above it pitches to look at the player.
class Upright : public Component {
private:
    int order() const override { return Order::Upright; }
    void onLateFrame() override
    {
        const Vec3 forward = object().parent()->forward();
        if (forward.y == 0 && !leaning)
            return;
        leaning = forward.y != 0;
        object().setRotation(lookRotation(flattened(forward)));
    }

    bool leaning = false;
};

} // namespace kf
