#pragma once

#include "engine/assets/ModelData.h"
#include "engine/scene/Component.h"

#include <optional>

namespace kf {

class BoxCollider;

/// Thickens the haze to that of deep water while the eye is inside the box on its object.
class Murk : public Component {
    void onCreate() override;
    void onLateFrame() override;

    bool holdsTheEye() const;

    Ref<BoxCollider> box;
    /// What to restore on surfacing; none while the eye is above water.
    std::optional<Atmosphere> air;
};

} // namespace kf
