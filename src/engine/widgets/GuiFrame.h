#pragma once

#include "engine/math/Math.h"

/// The toolkit's side of the immediate-mode `Gui`. Pixels count from the bottom left.
namespace kf::GuiFrame {

/// The area of the topmost of the last frame's buttons at that pixel; empty if there is none.
Rect buttonAt(Vec2 pixel);
/// Forgets the last frame. The button with the area `clicked` reports a click in the new one.
void begin(Rect clicked);
void draw();

} // namespace kf::GuiFrame
