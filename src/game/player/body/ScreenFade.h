#pragma once

#include "engine/scene/Component.h"

namespace kf {

/// Fades the black screen texture on its object. It begins black, and clears.
class ScreenFade : public Component {
public:
    float duration = 0.5f;

    /// Fades to black, and then loads the scene again.
    void fadeAndReload();

private:
    void onFrame() override;

    float darkness = 1;
    bool closing = false;
};

} // namespace kf
