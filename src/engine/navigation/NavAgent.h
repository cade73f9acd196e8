#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace kf {

/// Walks its object over the navigation mesh, around other agents.
class NavAgent : public Component {
public:
    float speed = 3.5f;
    float acceleration = 16;
    /// Degrees a second at which it turns to face its way; 0 leaves the rotation alone.
    float angularSpeed = 360;
    float radius = 0.4f;

    /// Cheap to repeat every frame.
    void setDestination(Vec3 target);
    /// The reachable point nearest to the last target, at once; before any target, where it stands.
    Vec3 destination() const;
    /// Along the way.
    float remainingDistance() const;
    Vec3 velocity() const;

    /// Holds, whatever destinations are set, until `resume`.
    void halt();
    void resume();
};

} // namespace kf
