#pragma once

#include "Weapon.h"

namespace kf::bake {

/// A weapon and its hands at one instant.
struct Stance {
    /// At rest.
    explicit Stance(const Handling& weapon) : right(weapon.right.pose), left(weapon.left.pose) { }

    /// The move of the whole weapon from the hip.
    Pose gun;
    /// The rest are in the weapon's space.
    Pose magazine, bolt, cover, rotor;
    Pose right, left;
    /// From 0 (closed on its hold) to 1.
    float rightOpen = 0, leftOpen = 0;
};

/// An act gives the stance `time` seconds into a clip that is `length` seconds long.
using Act = Stance (*)(const Handling& weapon, float time, float length);

namespace Acts {
Stance ready(const Handling& weapon, float time, float length);
Stance fire(const Handling& weapon, float time, float length);
/// Keeps time with the reload sounds.
Stance reload(const Handling& weapon, float time, float length);
} // namespace Acts

} // namespace kf::bake
