#pragma once

#include "game/core/Order.h"
#include "game/player/controls/Crosshair.h"

namespace kf {

/// The crosshair of a match. The scene lays its pieces out on the design screen.
class ArmR : public Crosshair {
public:
    /// The full spread, which the gloves set, and the small one of the pulse in a long burst.
    static inline float lSize = 20;
    static inline float lsSize = 8;

    ArmR() : Crosshair(lSize, lsSize) { }

    void InitArm();
    /// Scale a piece to the screen; an upright one then stands `y` pixels above the middle.
    static void AdjustArmW(ScreenTexture& texture);
    static void AdjustArmH(ScreenTexture& texture, float y);

private:
    int order() const override { return Order::ArmR; }
    void onStart() override { InitArm(); }
};

} // namespace kf
