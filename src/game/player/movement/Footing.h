#pragma once

#include "engine/physics/Physics.h"
#include "game/player/movement/WalkerPart.h"

namespace kf {

/// What the player stands on: whether it is there, how steep it is, what it is made of, and whether it moves.
class Footing : public WalkerPart {
public:
    using WalkerPart::WalkerPart;

    /// The steepest slope that can be walked, in degrees.
    int slopeLimit = 40;

    /// Straight below the player, and where the capsule touches. They differ on the edge of a step.
    bool rayTooSteep = false;
    bool capsuleTooSteep = false;

    /// Tells whether the feet are on something.
    bool probe();
    bool wallAhead() const;
    void TrackCollision(const Collision& col);
    void endCollision();

private:
    bool tooSteep(Vec3 normal) const;
};

} // namespace kf
