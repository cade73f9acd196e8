#pragma once

#include "engine/scene/Component.h"

namespace kf {

/// Scales a particle effect that is measured in screen widths to pixels.
class EffectAdapte : public Component {
    void onStart() override;
};

} // namespace kf
