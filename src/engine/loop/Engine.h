#pragma once

#include "engine/math/Math.h"

/// What a host calls to run the game.
namespace kf::Engine {

/// Everything of a frame but the drawing. A long stall is clamped, not caught up.
void frame(float realSeconds);
/// Draws the last frame into `viewport`. The host may add to the canvas before it calls `Renderer::finishFrame`.
void draw(Rect viewport);
/// The game leaves the screen, or returns to it. The host runs no frames in between.
void setInBackground(bool background);
/// Destroys every object and saves the preferences for good.
void shutDown();

} // namespace kf::Engine
