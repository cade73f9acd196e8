#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace kf {

/// Shuttles its object between where it starts and `travel` further on, easing in and out and resting at both ends.
class MovingPlatform : public Component {
public:
    Vec3 travel{0};
    /// Metres a second, on average.
    float speed = 1.1f;
    float restSeconds = 2.5f;

private:
    void onStart() override;
    void onFrame() override;

    Vec3 home{0};
    float elapsed = 0;
};

} // namespace kf
