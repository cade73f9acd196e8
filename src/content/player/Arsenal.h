#pragma once

#include "engine/scene/Object.h"

namespace kf::content {

/// Makes `holder` the weapon holder, with a slot for the empty hands and one for each weapon.
void addArsenal(Object& holder);

} // namespace kf::content
