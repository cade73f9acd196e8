/*
 * Paints colour functions into byte pictures, reads them back blended, and makes noise that
 * repeats. Pictures and smooth noise share one blend over a wrapped grid, so both continue across
 * their borders. Whatever looks random comes from one hash without state, so equal seeds give
 * equal patterns.
 */
#include "bake/kit/materials/Texture.h"

#include "bake/kit/shapes/Brush.h"

namespace kf::bake {

namespace {

// The remainder of a negative number is negative in C++, so the period is added before a second
// remainder: -1 in a period of 8 gives 7.
int wrapped(int value, int period)
{
    return (value % period + period) % period;
}

/// Blends the values at the four grid points around `at`, with the shares bent by `ease`.
template <class ValueAt, class Ease>
auto blendGrid(Vec2 at, int width, int height, ValueAt valueAt, Ease ease)
{
    const Vec2 corner = glm::floor(at);
    const int left = wrapped(int(corner.x), width), top = wrapped(int(corner.y), height);
    const int right = left + 1 == width ? 0 : left + 1, bottom = top + 1 == height ? 0 : top + 1;
    const float across = ease(at.x - corner.x);
    return blend(blend(valueAt(left, top), valueAt(right, top), across),
                 blend(valueAt(left, bottom), valueAt(right, bottom), across), ease(at.y - corner.y));
}

} // namespace

Image paint(int width, int height, const std::function<Color(Vec2)>& colorAt)
{
    Image picture{width, height};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (const std::uint8_t byte : toBytes(colorAt((Vec2(x, y) + 0.5f) / Vec2(width, height))))
                picture.rgba.push_back(byte);
        }
    }
    return picture;
}

Color sample(const Image& picture, Vec2 uv)
{
    const auto pixel = [&](int x, int y) {
        const std::uint8_t* p = &picture.rgba[(std::size_t(y) * picture.width + x) * 4];
        return Color(p[0], p[1], p[2], p[3]);
    };
    // Undoes the half pixel that paint adds, so a pixel's centre gives its exact colour; at u = 0
    // the first and last columns mix equally.
    const Vec2 at = uv * Vec2(picture.width, picture.height) - 0.5f;
    return blendGrid(at, picture.width, picture.height, pixel, std::identity()) / 255.f;
}

// With `from` above `to` both differences change sign: ramp(1, 1.5, 0.5) has t = 0.5. The two must
// differ.
float ramp(float value, float from, float to)
{
    const float t = clamp01((value - from) / (to - from));
    return t * t * (3 - 2 * t);
}

float Noise::hash(int x, int y, int seed)
{
    std::uint32_t h =
        std::uint32_t(x) * 0x8da6b343u + std::uint32_t(y) * 0xd8163841u + std::uint32_t(seed) * 0xcb1ab31fu;
    h = (h ^ h >> 16) * 0x7feb352du;
    h = (h ^ h >> 15) * 0x846ca68bu;
    return float((h ^ h >> 16) >> 8) / float(1 << 24);
}

float Noise::smooth(Vec2 uv, int across, int down, int seed)
{
    return blendGrid(
        uv * Vec2(across, down), across, down, [&](int x, int y) { return hash(x, y, seed); },
        [](float t) { return ramp(t, 0, 1); });
}

float Noise::fractal(Vec2 uv, int bumps, int seed, int octaves)
{
    constexpr float Fade = 0.58f;
    float sum = 0, total = 0, weight = 1;
    for (int octave = 0; octave < octaves; ++octave, weight *= Fade) {
        sum += weight * smooth(uv + 0.37f * float(octave), bumps << octave, bumps << octave, seed + octave * 101);
        total += weight;
    }
    // Dividing by the summed weights keeps the result between 0 and 1; at least one octave is
    // needed.
    return sum / total;
}

Noise::Cell Noise::cells(Vec2 uv, int count, int seed)
{
    const Vec2 at = uv * float(count);
    float nearest = INFINITY, second = INFINITY, value = 0;
    for (int neighbour = 0; neighbour < 9; ++neighbour) {
        const Vec2 corner = glm::floor(at) + Vec2(neighbour % 3 - 1, neighbour / 3 - 1);
        const int x = wrapped(int(corner.x), count), y = wrapped(int(corner.y), count);
        // The hash takes the wrapped square but the distance the unwrapped one, so cells match
        // across the border.
        const float distance = glm::distance(at, corner + 0.15f + 0.7f * Vec2(hash(x, y, seed), hash(x, y, seed + 1)));
        // Runs before `nearest` changes, so a new nearest point hands the old distance down: 0.3
        // and 0.5 met by 0.2 become 0.2 and 0.3.
        second = std::min(second, std::max(nearest, distance));
        if (distance < nearest) {
            nearest = distance;
            value = hash(x, y, seed + 2);
        }
    }
    return {value, (second - nearest) / 2, nearest};
}

} // namespace kf::bake
