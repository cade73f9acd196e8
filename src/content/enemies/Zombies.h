#pragma once

#include "engine/scene/Template.h"
#include "game/core/campaign/Numerical.h"

#include <vector>

namespace kf::content {

/// The zombie campaign grows harder for this many levels, and then starts over.
inline constexpr int zombieRanks = 60;

/// A zombie of a tier at a rank from 0. The ranks take turns among the tier's models, and each is tougher than the
/// last.
Template zombie(ZMB tier, int rank);
std::string_view zombieModel(ZMB tier, int rank);
/// Reads the tier's sounds.
void preloadZombieVoice(ZMB tier);

} // namespace kf::content
