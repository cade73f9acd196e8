#pragma once

#include "engine/physics/Collider.h"

namespace kf {

/// A capsule that is moved by hand, slides along what it meets and steps over low edges.
class CharacterController : public CapsuleCollider {
public:
    float stepHeight = 0.3f;

    void move(Vec3 motion);
    /// The last move ended on the ground.
    bool grounded() const;
};

} // namespace kf
