#pragma once

#include "engine/assets/Image.h"
#include "engine/math/Math.h"

#include <functional>

namespace kf::bake {

/// A picture whose colour at each (u, v), from (0, 0) at the top left to (1, 1), is `colorAt`.
Image paint(int width, int height, const std::function<Color(Vec2)>& colorAt);

/// The colour of a picture that repeats, blended between its four nearest pixels.
Color sample(const Image& picture, Vec2 uv);

/// Rises smoothly from 0 at `from` to 1 at `to`, which may be the smaller.
float ramp(float value, float from, float to);
inline Color grey(float value)
{
    return {value, value, value, 1};
}
/// A colour made lighter or darker, with its alpha kept.
inline Color shaded(Color color, float factor)
{
    return {Vec3(color) * factor, color.a};
}

/// Patterns from 0 to 1 that repeat when u or v grows by 1.
namespace Noise {

/// One random value for each pair of whole numbers.
float hash(int x, int y, int seed);
/// Smooth noise with this many bumps each way.
float smooth(Vec2 uv, int across, int down, int seed);
/// Smooth noise with ever finer detail added.
float fractal(Vec2 uv, int bumps, int seed, int octaves = 4);

struct Cell {
    /// The same all over one cell.
    float value;
    /// How far the cell's border and centre are, in cell widths.
    float toBorder, toCentre;
};
/// Irregular cells, like cobbles or cracked mud.
Cell cells(Vec2 uv, int count, int seed);

} // namespace Noise

} // namespace kf::bake
