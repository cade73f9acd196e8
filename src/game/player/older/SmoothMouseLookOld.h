#pragma once

#include "engine/scene/Component.h"
#include "game/player/camera/LookAngles.h"

#include <map>

namespace kf {

/// The older touch look, which turns in physics steps and some five times as far. Each finger on the screen blends the
/// view once a step.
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
    /// Turns by `pixels` and blends the view once towards its angles.
    void update(Vec2 pixels);

    /// Pixels that each finger, or the mouse in the editor, has dragged since the last step, so that no frame's drag
    /// is lost or counted twice.
    std::map<int, Vec2> drags;
};

} // namespace kf
