/*
 * Turns PNG, JPEG and SVG data into plain RGBA pixels through SDL_image, writes PNG, and resizes.
 * For PNG and JPEG the size is read from the header first, so an oversized picture is refused
 * before a decoder makes room for it. Decoded surfaces all pass through `toImage`, which converts
 * and copies them, so no SDL object outlives the call that made it.
 */
#include "engine/assets/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace kf {

namespace {

using Picture = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;
using Stream = std::unique_ptr<SDL_RWops, decltype([](SDL_RWops* stream) { SDL_RWclose(stream); })>;
using ByteView = std::span<const std::uint8_t>;

/// Starting the decoders is not safe on two threads at once; using them is.
void startDecoders()
{
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // SDL keeps its last error for each thread, and frees that by itself only on threads that it started.
    thread_local const struct Tidier {
        ~Tidier() { SDL_TLSCleanup(); }
    } atThreadExit;
}

Stream streamOver(const void* data, std::size_t size)
{
    return Stream(SDL_RWFromConstMem(data, int(size)));
}

std::uint32_t bigEndian(ByteView bytes)
{
    std::uint32_t value = 0;
    for (const std::uint8_t byte : bytes)
        value = value << 8 | byte;
    return value;
}

// A PNG starts with 8 signature bytes, the length 13 and the name IHDR, then width and height of 4
// bytes each at 16 and 20. The literal needs its explicit length, as the zeros in it would
// otherwise end it.
std::optional<std::uint32_t> longerPngSide(ByteView bytes)
{
    constexpr std::string_view Start("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    if (bytes.size() < Start.size() + 8 || std::memcmp(bytes.data(), Start.data(), Start.size()) != 0)
        return {};
    return std::max(bigEndian(bytes.subspan(16, 4)), bigEndian(bytes.subspan(20, 4)));
}

std::optional<std::uint32_t> longerJpegSide(ByteView bytes)
{
    if (bytes.size() < 2 || bigEndian(bytes.first(2)) != 0xffd8)
        return {};
    // Walks from segment to segment until a frame header, which holds height and width behind its
    // length and one byte of precision. The bound keeps all offsets up to `at + 8` inside the
    // data.
    for (std::size_t at = 2; at + 9 <= bytes.size() && bytes[at] == 0xff;) {
        const std::uint8_t marker = bytes[at + 1];
        const bool startsFrame = (marker & 0xf0) == 0xc0 && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        const bool hasLength = marker >= 0xc0 && (marker < 0xd0 || marker > 0xd9);
        if (startsFrame)
            return std::max(bigEndian(bytes.subspan(at + 5, 2)), bigEndian(bytes.subspan(at + 7, 2)));
        if (!hasLength)
            break;
        // A segment's length counts its own two bytes but not the marker: one at 2 with length 16
        // is followed by the next at 20. A second 0xff is padding, so the walk moves on by a
        // single byte.
        at += marker == 0xff ? 1 : 2 + bigEndian(bytes.subspan(at + 2, 2));
    }
    return {};
}

std::optional<Image> toImage(Picture picture)
{
    if (picture && picture->format->format != SDL_PIXELFORMAT_RGBA32)
        picture.reset(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!picture || picture->w <= 0 || picture->h <= 0)
        return {};
    const auto* pixels = static_cast<const std::uint8_t*>(picture->pixels);
    // Copies the rows as one block, which relies on four-byte pixels leaving no gap between rows.
    return Image{picture->w, picture->h, {pixels, pixels + std::size_t(picture->w) * picture->h * 4}};
}

bool isOpaque(const Image& image)
{
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
        if (image.rgba[i] != 255)
            return false;
    }
    return true;
}

} // namespace

std::optional<Image> Image::decode(std::span<const std::uint8_t> bytes, int maxSide)
{
    const auto pngSide = longerPngSide(bytes);
    // The header alone picks the decoder, and data that is neither PNG nor JPEG stops here.
    const auto side = pngSide ? pngSide : longerJpegSide(bytes);
    if (!side || *side > std::uint32_t(maxSide))
        return {};
    startDecoders();
    const Stream stream = streamOver(bytes.data(), bytes.size());
    return toImage(Picture(pngSide ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get())));
}

std::optional<Image> Image::fromSvg(std::string_view svg, float scale)
{
    const auto drawn = [&](int width, int height) {
        const Stream stream = streamOver(svg.data(), svg.size());
        return Picture(stream ? IMG_LoadSizedSVG_RW(stream.get(), width, height) : nullptr);
    };
    Picture picture = drawn(0, 0);
    // The first drawing, with no size given, tells the natural size. Drawing again instead of
    // stretching the pixels keeps edges sharp: 24 by 10 at a scale of 1.5 is drawn as 36 by 15.
    // Each drawing needs a fresh stream, as the one before has been read.
    if (picture && scale != 1)
        picture = drawn(int(std::lround(float(picture->w) * scale)), int(std::lround(float(picture->h) * scale)));
    return toImage(std::move(picture));
}

std::vector<std::uint8_t> Image::encodePng() const
{
    startDecoders();
    // The surface borrows the pixels without copying them; they are only read, which is why the
    // cast is acceptable here.
    Picture picture(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                       width * 4, SDL_PIXELFORMAT_RGBA32));
    if (picture && isOpaque(*this))
        picture.reset(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGB24, 0));
    // Room for pixels that do not compress at all, a byte a row and the chunks' own bytes.
    std::vector<std::uint8_t> png(rgba.size() + rgba.size() / 16 + height + 1024);
    const Stream stream(SDL_RWFromMem(png.data(), int(png.size())));
    if (!picture || IMG_SavePNG_RW(picture.get(), stream.get(), 0) != 0)
        return {};
    // The stream now stands behind the last byte written, so its position is the length of the
    // PNG.
    png.resize(SDL_RWtell(stream.get()));
    return png;
}

Image Image::resized(int newWidth, int newHeight) const
{
    struct Tap {
        int low, high;
        float share;
    };
    // Maps pixel centres, not corners. From 4 pixels to 2, pixel 0 lands at 0.5 and takes half
    // each of 0 and 1. From 2 to 4, pixel 0 lands at -0.25 and is held at 0, while pixel 3 lands
    // at 1.25 and has its upper neighbour held at 1.
    const auto tap = [](int to, int toSize, int fromSize) {
        const float from = std::max(0.f, (float(to) + 0.5f) * float(fromSize) / float(toSize) - 0.5f);
        return Tap{int(from), std::min(int(from) + 1, fromSize - 1), from - std::floor(from)};
    };
    Image result{newWidth, newHeight, std::vector<std::uint8_t>(std::size_t(newWidth) * newHeight * 4)};
    if (rgba.empty())
        return result;
    auto out = result.rgba.begin();
    for (int y = 0; y < newHeight; ++y) {
        const Tap rows = tap(y, newHeight, height);
        for (int x = 0; x < newWidth; ++x) {
            const Tap columns = tap(x, newWidth, width);
            for (int channel = 0; channel < 4; ++channel) {
                const auto inRow = [&](int row) {
                    const std::uint8_t* line = &rgba[std::size_t(row) * width * 4 + channel];
                    return std::lerp(float(line[columns.low * 4]), float(line[columns.high * 4]), columns.share);
                };
                *out++ = std::uint8_t(std::lerp(inRow(rows.low), inRow(rows.high), rows.share) + 0.5f);
            }
        }
    }
    return result;
}

} // namespace kf
