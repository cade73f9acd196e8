#pragma once

#include "engine/math/Math.h"

#include <memory>
#include <string_view>

namespace kf {

class Texture;

/// A typeface at one size in pixels. Measuring needs no graphics device.
class Font {
public:
    struct Glyph {
        /// Null for a blank.
        const Texture* texture = nullptr;
        /// From the pen on the baseline, y up.
        Rect pixels;
        /// From the top left of the texture, 0 to 1.
        Rect uv;
        float advance = 0;
    };

    /// `file` is an asset such as "fonts/Play-Bold.ttf". Fonts live as long as the process. Throws AssetError.
    static Font& get(std::string_view file, int pixelSize);

    const Glyph& glyph(char32_t character);
    /// That of the glyph, without drawing it.
    float advance(char32_t character) const;
    /// Of a capital letter, for centring.
    float capHeight() const;

    ~Font();

private:
    struct Face;

    explicit Font(std::unique_ptr<Face> face);

    std::unique_ptr<Face> face;
};

} // namespace kf
