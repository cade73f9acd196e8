#pragma once

#include "engine/scene/Object.h"
#include "engine/widgets/ScreenTexture.h"

namespace kf::content {

void addJoystick(Object& gameplay);
/// Returns the dot in the middle. The four pieces around it are its siblings, so that they stay while it hides.
ScreenTexture& addCrosshair(Object& gameplay);

} // namespace kf::content
