/*
 * Opens typefaces with SDL_ttf and draws their glyphs on demand into square texture pages.
 * `Font::get` keeps one font for each file and size, and `glyph` first looks in the face's map. On
 * a miss the glyph is rasterised, cut down to its ink and stored at the cursor of the last page,
 * and the result is kept. Glyphs point at the textures in `pages`, so a page must stay at its
 * address. Measuring asks SDL_ttf directly and touches neither pages nor map.
 */
#include "engine/render/Font.h"

#include "engine/assets/Files.h"
#include "engine/render/Texture.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <deque>
#include <map>

namespace kf {

namespace {

/// Clear pixels around each glyph, so that filtering neither cuts its edge nor reaches its neighbour.
constexpr int margin = 1;
constexpr int glyphsAcrossPage = 6;
/// A page goes to the device again for each new glyph, so large sizes take many small ones.
constexpr int largestPage = 256;

Image blankImage(int width, int height)
{
    return {width, height, Bytes(std::size_t(width) * height * 4)};
}

// The alpha byte of a 32-bit ARGB pixel. The pitch counts bytes, hence the division by 4.
std::uint8_t coverage(const SDL_Surface& surface, int x, int y)
{
    return static_cast<const std::uint32_t*>(surface.pixels)[y * surface.pitch / 4 + x] >> 24;
}

SDL_Rect inkedPart(const SDL_Surface& surface)
{
    // The box starts inside out, so a surface without ink gives a negative width: a blank one of
    // 10 by 12 returns {10, 12, -10, -12}.
    SDL_Point low{surface.w, surface.h}, high{0, 0};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (coverage(surface, x, y)) {
                low = {std::min(low.x, x), std::min(low.y, y)};
                high = {std::max(high.x, x + 1), std::max(high.y, y + 1)};
            }
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Image cutOut(const SDL_Surface& surface, SDL_Rect ink)
{
    Image image = blankImage(ink.w + 2 * margin, ink.h + 2 * margin);
    for (int y = 0; y < ink.h; ++y) {
        for (int x = 0; x < ink.w; ++x) {
            std::uint8_t* pixel = &image.rgba[((y + margin) * image.width + x + margin) * 4];
            // The shape is in the alpha alone; the ink box is white throughout, and the margin
            // stays all zero.
            std::fill_n(pixel, 3, 255);
            pixel[3] = coverage(surface, ink.x + x, ink.y + y);
        }
    }
    return image;
}

struct Metrics {
    int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
};

} // namespace

struct Font::Face {
    Face(std::string_view file, int pixelSize) : pageSide(std::min(pixelSize * glyphsAcrossPage, largestPage))
    {
        // `TTF_Init` returns 0 on success. If it fails, `font` stays null and ends in the same
        // AssetError as an unreadable file.
        if (TTF_WasInit() || TTF_Init() == 0)
            font.reset(TTF_OpenFont(Assets::path(file).c_str(), pixelSize));
        if (!font)
            throw AssetError(file, "cannot be read as a font");
        TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    }

    Metrics measure(char32_t character) const
    {
        Metrics m;
        TTF_GlyphMetrics32(font.get(), character, &m.left, &m.right, &m.bottom, &m.top, &m.advance);
        return m;
    }

    Glyph rasterise(char32_t character)
    {
        const Metrics metrics = measure(character);
        Glyph glyph{.advance = float(metrics.advance)};
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
            TTF_RenderGlyph32_Blended(font.get(), character, {255, 255, 255, 255}), SDL_FreeSurface);
        const SDL_Rect ink = surface ? inkedPart(*surface) : SDL_Rect{};
        // A blank such as a space keeps its advance but takes no room on a page.
        if (ink.w <= 0)
            return glyph;

        // The surface starts at the pen and the ascent, unless the glyph reaches beyond them.
        const int left = std::min(metrics.left, 0) + ink.x;
        const int top = std::max(metrics.top, TTF_FontAscent(font.get())) - ink.y;
        const Image image = cutOut(*surface, ink);
        // The margin moves the corner out and widens the box: ink of 10 by 14 with left 2 and top
        // 14 gives {1, -1, 12, 16}.
        glyph.pixels = {float(left - margin), float(top - ink.h - margin), float(image.width), float(image.height)};
        glyph.uv = store(image);
        glyph.texture = &pages.back();
        return glyph;
    }

    /// Fills the last page row by row.
    Rect store(const Image& image)
    {
        // A glyph larger than a page raises the side for the page that it is about to open and for
        // those after it.
        pageSide = std::max({pageSide, image.width, image.height});
        // The row is full, so the next one starts below the tallest glyph of this one.
        if (!pages.empty() && cursor.x + image.width > pages.back().width())
            cursor = {0, rowEnd};
        if (pages.empty() || cursor.y + image.height > pages.back().height() || image.width > pages.back().width()) {
            pages.emplace_back(openPage = std::make_shared<Image>(blankImage(pageSide, pageSide)));
            cursor = {0, rowEnd = 0};
        }
        paste(image);
        const float side = pages.back().width();
        const Rect uv{cursor.x / side, cursor.y / side, image.width / side, image.height / side};
        cursor.x += image.width;
        rowEnd = std::max(rowEnd, cursor.y + image.height);
        return uv;
    }

    void paste(const Image& image)
    {
        // The device's copy belongs to the image, so a changed page has to be a new one.
        openPage = std::make_shared<Image>(std::move(*openPage));
        // Assigned in place, so earlier glyphs that point at this page see the new picture. The
        // old image has lost its pixels to the move. The rows below are written through
        // `openPage`, which is the image that this texture holds.
        pages.back() = Texture(openPage);
        for (int y = 0; y < image.height; ++y)
            std::copy_n(&image.rgba[y * image.width * 4], image.width * 4,
                        &openPage->rgba[((cursor.y + y) * openPage->width + cursor.x) * 4]);
    }

    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font{nullptr, TTF_CloseFont};
    std::map<char32_t, Glyph> glyphs;
    // A deque, since growing at its end leaves the earlier textures where the glyphs point.
    std::deque<Texture> pages;
    std::shared_ptr<Image> openPage;
    // Six glyphs across, up to the limit: size 20 gives 120, size 60 gives 256.
    int pageSide;
    SDL_Point cursor{0, 0};
    int rowEnd = 0;
};

Font::Font(std::unique_ptr<Face> face) : face(std::move(face)) { }

// Defined here because the unique_ptr needs the complete `Face` to delete it.
Font::~Font() = default;

Font& Font::get(std::string_view file, int pixelSize)
{
    static std::map<std::pair<std::string, int>, std::unique_ptr<Font>> fonts;
    pixelSize = std::max(pixelSize, 1);
    // If the face throws, the null entry stays in the map and the next call tries again.
    std::unique_ptr<Font>& font = fonts[{std::string(file), pixelSize}];
    if (!font)
        font.reset(new Font(std::make_unique<Face>(file, pixelSize)));
    return *font;
}

const Font::Glyph& Font::glyph(char32_t character)
{
    const auto found = face->glyphs.find(character);
    // The glyph is rasterised before its entry is made. References into the map stay valid as it
    // grows.
    return found != face->glyphs.end() ? found->second : face->glyphs[character] = face->rasterise(character);
}

float Font::advance(char32_t character) const
{
    return float(face->measure(character).advance);
}

float Font::capHeight() const
{
    return float(face->measure('H').top);
}

} // namespace kf
