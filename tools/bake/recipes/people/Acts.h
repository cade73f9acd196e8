#pragma once

#include "Stance.h"

namespace kf::bake {

/// A gun's origin is on its bore, above the trigger. This is that origin in the right hand.
Pose gunInHand();

std::vector<Act> gangsterActs();
std::vector<Act> gunmanActs();
std::vector<Act> hostageActs();

enum class Shamble { Reaching, Limping, Prowling, Lumbering };

/// `speed` is that of the walk before the model is scaled.
std::vector<Act> zombieActs(Shamble shamble, float speed);

} // namespace kf::bake
