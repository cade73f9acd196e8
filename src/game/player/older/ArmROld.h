#pragma once

#include "game/player/controls/Crosshair.h"

namespace kf {

/// The older crosshair, which takes its pieces as they stand and aims above the middle of the screen.
class ArmROld : public Crosshair {
public:
    static inline float lSize = 20;
    static inline float lsSize = 8;

    /// With none, the object named "Arms".
    Ref<Object> armObj;

    ArmROld() : Crosshair(lSize, lsSize) { }

    void InitArm();

private:
    void onStart() override { InitArm(); }
};

} // namespace kf
