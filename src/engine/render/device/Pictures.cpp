/*
 * Makes device textures from images and caches them by image and form. Tiled pictures are
 * premultiplied, resized to powers of two and given mipmaps; flat ones are premultiplied, shrunk
 * and padded in one pass; lightmaps go up unchanged. The first request for a form uploads it and
 * changes what is bound to its texture unit, so callers bind the result after they have asked for
 * it.
 */
#include "engine/render/device/Pictures.h"

#include <algorithm>
#include <bit>

namespace kf::render {

namespace {

// The forms from 0 up are flat pictures.
constexpr int tiledForm = -1;
// Negative, because flat() uses the number of halvings itself as the form.
constexpr int lightmapForm = -2;
/// The smallest texture that has mipmaps.
constexpr int leastSide = 2;

Image filled(int width, int height, std::uint8_t value)
{
    return {width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4, value)};
}

const std::uint8_t* row(const Image& image, int y)
{
    // Rows below the image repeat the last one, so callers may read past an odd height.
    return &image.rgba[std::size_t(std::min(y, image.height - 1)) * image.width * 4];
}

Image premultiplied(Image image)
{
    for (std::uint8_t *pixel = image.rgba.data(), *end = pixel + image.rgba.size(); pixel != end; pixel += 4) {
        const unsigned alpha = pixel[3];
        // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 25727 / 255 = 100. Opaque
        // pixels would not change and are skipped.
        for (int channel = 0; alpha != 255 && channel < 3; ++channel)
            pixel[channel] = (pixel[channel] * alpha + 127) / 255;
    }
    return image;
}

Image halved(const Image& image)
{
    // Sides round up, so a side of 1 stays 1. For powers of two this gives just the sizes that
    // OpenGL expects of the next mipmap.
    Image half = filled((image.width + 1) / 2, (image.height + 1) / 2, 0);
    std::uint8_t* out = half.rgba.data();
    for (int y = 0; y < half.height; ++y) {
        const std::uint8_t *upper = row(image, 2 * y), *lower = row(image, 2 * y + 1);
        for (int x = 0; x < half.width; ++x) {
            // Byte offsets of two neighbouring pixels; in an image one pixel wide both are 0.
            const int left = 8 * x, right = 4 * std::min(2 * x + 1, image.width - 1);
            for (int c = 0; c < 4; ++c)
                *out++ = (upper[left + c] + upper[right + c] + lower[left + c] + lower[right + c] + 2) / 4;
        }
    }
    return half;
}

Image withPowerOfTwoSides(Image image)
{
    // An image of 300 by 1 becomes 512 by 2.
    const int width = std::bit_ceil(unsigned(std::max(image.width, leastSide)));
    const int height = std::bit_ceil(unsigned(std::max(image.height, leastSide)));
    return width == image.width && height == image.height ? std::move(image) : image.resized(width, height);
}

/// Premultiplied, and shrunk by `halvings`. The last column and row are repeated until the sides are odd, and so no
/// powers of two. It takes one pass, because a large picture may first be shown in the middle of a fight.
Image flattened(const Image& image, int halvings)
{
    const int step = 1 << halvings;
    // With two halvings a side of 100 becomes 25, and 101 becomes 26 and then 27. Without halving,
    // 100 becomes 101.
    const auto shrunk = [step](int side) { return std::max((side + step - 1) / step, leastSide) | 1; };
    Image flat = filled(shrunk(image.width), shrunk(image.height), 0);
    std::uint8_t* out = flat.rgba.data();
    for (int y = 0; y < flat.height; ++y) {
        for (int x = 0; x < flat.width; ++x) {
            glm::uvec4 sum(0);
            for (int i = 0; i < step * step; ++i) {
                // The low bits of `i` choose the column in the block and the rest the row: with a
                // step of 4, 6 is column 2 of row 1.
                const int column = std::min(x * step + (i & (step - 1)), image.width - 1);
                const std::uint8_t* pixel = row(image, y * step + (i >> halvings)) + column * 4;
                // Colours are weighted by alpha, so transparent pixels do not tint the result.
                // Alpha itself is weighted by 255 to share the division below. The sums fit 32
                // bits up to 8 halvings.
                sum += glm::uvec4(pixel[0], pixel[1], pixel[2], 255) * unsigned(pixel[3]);
            }
            for (int c = 0; c < 4; ++c)
                *out++ = ((sum[c] >> 2 * halvings) + 127) / 255;
        }
    }
    return flat;
}

void uploadLevel(int level, const Image& image)
{
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.data());
}

Pictures::Picture upload(Unit unit, const Image& image, GLint minification, GLint wrap)
{
    Pictures::Picture picture;
    bindTexture(unit, picture.texture);
    // A new texture expects mipmaps by default and would be incomplete with level 0 alone, so the
    // filter must be set.
    setSampling(minification, wrap);
    uploadLevel(0, image);
    return picture;
}

Pictures::Picture uploadTiled(const Image& source)
{
    Image image = withPowerOfTwoSides(premultiplied(source));
    Pictures::Picture picture = upload(Unit::Picture, image, GL_LINEAR_MIPMAP_NEAREST, GL_REPEAT);
    // The chain must reach 1 by 1, or the texture counts as incomplete: 4 by 2 is followed by 2 by
    // 1 and 1 by 1.
    for (int level = 1; image.width > 1 || image.height > 1; ++level) {
        image = halved(image);
        uploadLevel(level, image);
    }
    return picture;
}

Pictures::Picture uploadFlat(const Image& source, int halvings)
{
    const Image image = flattened(source, halvings);
    Pictures::Picture picture = upload(Unit::Picture, image, GL_LINEAR, GL_CLAMP_TO_EDGE);
    // Leaves out the repeated border: a source 100 wide in a texture of 101 fills 100/101 of it.
    picture.extent = Vec2(source.width, source.height) / float(1 << halvings) / Vec2(image.width, image.height);
    return picture;
}

} // namespace

Pictures::Pictures() : white(filled(leastSide, leastSide, 255)) { }

GLuint Pictures::tiled(const Texture* texture)
{
    const auto& image = (texture ? *texture : white).image();
    return cache.get(image, tiledForm, [&] { return uploadTiled(*image); }).texture;
}

GLuint Pictures::lightmap(const Texture& texture)
{
    const auto make = [&] { return upload(Unit::Lightmap, *texture.image(), GL_LINEAR, GL_CLAMP_TO_EDGE); };
    return cache.get(texture.image(), lightmapForm, make).texture;
}

const Pictures::Picture& Pictures::flat(const Texture& texture, int halvings)
{
    // The reference points into the cache and holds until dropOrphans() removes the entry or it is
    // made anew.
    return cache.get(texture.image(), halvings, [&] { return uploadFlat(*texture.image(), halvings); });
}

} // namespace kf::render
