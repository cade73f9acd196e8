#pragma once

#include "engine/scene/Component.h"

namespace kf {

/// Lays out its object's active children in a row, rightwards, the first on the object itself.
class Grid : public Component {
public:
    float cellWidth = 0;

    /// Lays out now, and again once the children destroyed in this frame are gone.
    void reposition();

private:
    void onStart() override { layOut(); }
    void onFrame() override;
    void layOut();

    int framesToRedo = 0;
};

} // namespace kf
