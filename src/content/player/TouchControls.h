#pragma once

#include "engine/scene/Object.h"

namespace kf::content {

/// The joystick and the crosshair.
void addTouchControls(Object& gameplay);

} // namespace kf::content
