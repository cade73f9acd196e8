#pragma once

#include "engine/scene/Component.h"
#include "game/player/camera/LookAngles.h"

namespace kf {

/// The older touch look, which turns in physics steps and some five times as far.
class SmoothMouseLookOld : public Component, public LookAngles {
public:
    static inline Ref<SmoothMouseLookOld> smoothMouseLook;

    /// Turns by the touch with that index at once, without smoothing or limits.
    void UpdateSmoothLook(int touch);

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onStep() override;

    /// Pixels dragged since the last step, so that no frame's drag is lost or counted twice.
    Vec2 drag{0};
};

} // namespace kf
