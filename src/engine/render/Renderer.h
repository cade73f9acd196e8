#pragma once

#include "engine/assets/Image.h"
#include "engine/math/Math.h"

/// OpenGL ES 3. The host makes a context current with a 24-bit depth buffer before `start` and keeps it until `stop`.
namespace kf::Renderer {

/// Throws AssetError for a missing or broken shader.
void start();
void stop();
/// Whether the current context draws without a graphics card. It may be asked before `start`.
bool inSoftware();

/// Uploads what a new scene holds, and every loaded model, and draws each shader once, so that no frame of play has to.
void prepareScene();
/// Begins a frame in the window's framebuffer. The game's screen is scaled into `viewport`, in window pixels; the
/// rest is black.
void drawScene(Rect viewport);
/// Draws what the canvas still holds.
void finishFrame();
/// The viewport of the finished frame.
Image screenshot();

} // namespace kf::Renderer
