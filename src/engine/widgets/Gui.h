#pragma once

#include "engine/math/Math.h"

#include <memory>
#include <string>

namespace kf {
class Texture;
}

/// Immediate mode, for `onGui`: what is asked for in a frame is drawn in that frame, over all widgets. Rectangles are
/// pixels from the TOP left of the screen.
namespace kf::Gui {

/// From the area's top left, wrapped and shrunk to fit.
void label(Rect area, std::string text);
/// A picture that takes fingers. True in the frame in which a finger that went down on it lifts there.
bool button(Rect area, std::shared_ptr<Texture> texture);

} // namespace kf::Gui
