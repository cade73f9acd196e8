#pragma once

#include "engine/scene/Object.h"
#include "engine/widgets/ScreenTexture.h"

namespace kf::content {

void addJoystick(Object& gameplay);
/// Returns the dot in the middle. The four pieces hang below it, so that they hide with it.
ScreenTexture& addCrosshair(Object& gameplay);

} // namespace kf::content
