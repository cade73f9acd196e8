#pragma once

#include "engine/math/Math.h"

#include <string>

/// What a host calls to run the game.
namespace kf::Engine {

/// Everything of a frame but the drawing. A long stall is clamped, not caught up.
void frame(float realSeconds);
/// Draws the last frame into `viewport`. The host may add to the canvas before it calls `Renderer::finishFrame`.
void draw(Rect viewport);
/// The game leaves the screen, or returns to it. The host runs no frames in between.
void setInBackground(bool background);
/// Lets real time pass while the game is in the background.
void idle(float realSeconds);
/// Hands a message from the phone's side to whatever listens to `method`, between frames. False if nothing does.
bool deliverMessage(std::string_view method, const std::string& text);
/// Destroys every object and saves the preferences for good.
void shutDown();
/// Does that, and puts the engine back as a new process finds it, for a program that runs one game after another, as
/// the tests do: no scene, template, loaded file, sound device, finger or preference, the clocks at 0, the random
/// streams at their first seeds, the log quiet with no error counted, and the host's settings and asset folder as
/// they were declared.
void reset();

} // namespace kf::Engine
