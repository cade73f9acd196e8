#pragma once

#include "Stance.h"

namespace kf::bake {

enum class Fall { Forward, Backward, Leftward, Rightward, KneesThenForward };

/// A death that starts from `alive` and ends flat on the ground, with the right hand lying so that a gun in it does
/// too. `depth` is how far the spine of the lying body is above the ground.
Act dying(std::string name, Fall fall, const Stance& alive, float depth = 0.135f);

} // namespace kf::bake
