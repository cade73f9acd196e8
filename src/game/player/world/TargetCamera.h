#pragma once

#include "engine/scene/Component.h"

namespace kf {

/// Ends a zombie match as lost when the crystal falls.
class TargetCamera : public Component {
    void onFrame() override;

    bool bLive = true;
};

} // namespace kf
