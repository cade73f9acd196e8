#pragma once

#include "engine/scene/Object.h"

namespace kf::content {

/// Adds the first-person player with its cameras, weapons and touch controls to a match scene, and returns its body.
/// `gameplay` is the object tagged "Games", at the origin, and already has its `GameResR`.
Object& addPlayer(Object& gameplay);

} // namespace kf::content
