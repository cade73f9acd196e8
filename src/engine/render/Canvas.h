#pragma once

#include "engine/math/Math.h"

#include <optional>
#include <span>

namespace kf {

class Texture;

/// A corner of a flat triangle, in screen pixels from the bottom left. (0, 0) is the top left of a picture.
struct CanvasVertex {
    Vec2 position{0};
    Vec2 uv{0};
    Color color = Colors::white;
};

/// Flat drawing over the scene, in the order of the calls, between the renderer's `drawScene` and `finishFrame`.
namespace Canvas {
/// Three vertices to a triangle. With no texture the colours are drawn plain. A texture must live until the frame is
/// finished, and does not repeat.
void triangles(const Texture* texture, std::span<const CanvasVertex> vertices);
void rectangle(const Texture* texture, Rect pixels, Color color = Colors::white);
/// What follows is cut to this rectangle.
void setClip(std::optional<Rect> pixels);
} // namespace Canvas

} // namespace kf
