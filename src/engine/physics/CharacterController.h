#pragma once

#include "engine/physics/Collider.h"

#include <optional>

namespace kf {

/// A capsule that is moved by hand, slides along what it meets and steps over low edges.
class CharacterController : public CapsuleCollider {
public:
    float stepHeight = 0.3f;

    void move(Vec3 motion);
    /// The last move ended on the ground.
    bool grounded() const { return onGround; }

private:
    /// Moves `position` as far as there is room, and returns the normal of what stopped it.
    std::optional<Vec3> advance(Vec3& position, Vec3 motion) const;
    void slide(Vec3& position, Vec3 motion) const;

    bool onGround = false;
};

} // namespace kf
