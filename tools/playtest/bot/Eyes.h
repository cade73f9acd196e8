#pragma once

#include "engine/physics/Collider.h"

#include <optional>

namespace kf::playtest {

/// A point of a hit box that a shot would reach.
struct Sighting {
    Ref<Collider> box;
    Vec3 point{0};
};

/// Finds the bot something to shoot at.
class Eyes {
public:
    static Vec3 position();
    /// A shot now would hit an enemy or a medical kit.
    static bool onTarget();

    /// The medical kit if it is wanted and in sight; else the same enemy as before while he stays in sight, unless
    /// another is much nearer. His head if it shows, else whatever does.
    std::optional<Sighting> findTarget(bool wantsMedical);

private:
    Ref<Object> enemy;
};

} // namespace kf::playtest
