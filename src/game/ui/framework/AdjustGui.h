#pragma once

#include "engine/scene/Component.h"
#include "game/core/Order.h"

namespace kf {

/// Measures the screen against the design size, and scales the screen textures tagged "GUI" to it.
class AdjustGui : public Component {
public:
    /// Pixels to a design unit, across and up.
    static inline float xScale = 1;
    static inline float yScale = 1;

private:
    int order() const override { return Order::AdjustGui; }
    void onCreate() override;
};

} // namespace kf
