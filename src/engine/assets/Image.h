#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kf {

/// Pixels of four bytes (red, green, blue, alpha; not premultiplied), top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    /// A PNG or JPEG picture; none if the bytes are broken or a side is longer than `maxSide`.
    static std::optional<Image> decode(std::span<const std::uint8_t> bytes, int maxSide = 8192);
    /// An SVG drawing at `scale` times its own size; none if it is broken.
    static std::optional<Image> fromSvg(std::string_view svg, float scale);

    std::vector<std::uint8_t> encodePng() const;
    /// Bilinear resize.
    Image resized(int newWidth, int newHeight) const;
};

} // namespace kf
