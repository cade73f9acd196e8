#pragma once

#include "engine/scene/Object.h"
#include "game/core/Order.h"

#include <array>

namespace kf {

class NavAgent;

/// Makes a figure's forward gait fit any direction, so that a man can aim one way and walk another: it turns his pelvis
/// towards his way, and reverses his steps when that way lies behind him.
class Strafe : public Component {
private:
    struct Joint {
        Ref<Object> object;
        /// As the clips left it.
        Quat animated{1, 0, 0, 0};
    };
    struct Leg {
        Joint thigh, foot;
    };

    int order() const override { return Order::Strafe; }
    void onCreate() override;
    void onFrame() override;
    void onLateFrame() override;

    void followTheWay();
    void bend();
    static void turnTo(Joint& joint, Quat rotation);

    Ref<NavAgent> agent;
    Joint pelvis;
    std::array<Leg, 2> legs;
    /// Degrees to the right.
    float twist = 0;
    /// 1 for steps forwards, -1 for steps backwards.
    float stride = 1;
    bool backwards = false;
    bool bent = false;
};

} // namespace kf
