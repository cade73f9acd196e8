/*
 * Breaks UTF-8 text into lines and finds a font size at which they fit the box. `set` does the
 * work and must come before `size` and `draw`, which read the font, lines and steps that it
 * leaves. `takeCharacter` feeds both measuring and drawing, so the two agree on where letters are.
 */
#include "engine/widgets/TextBlock.h"

#include "engine/render/Canvas.h"
#include "engine/render/Font.h"

#include <glm/common.hpp>

#include <algorithm>

namespace kf {

namespace {

constexpr int smallestSize = 5;
constexpr float lineSpacing = 1.25f;
constexpr float unitScale = 0.66f;

/// Removes the first character of UTF-8 text.
char32_t takeCharacter(std::string_view& text)
{
    // The text must not be empty. The lead byte tells the length, which is cut to what is left.
    // For the bytes C3 A9 the length is 2, the lead keeps its low five bits, 3, and 3 << 6 | 0x29
    // gives E9.
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = std::min<std::size_t>(lead < 0xc0   ? 1
                                                     : lead < 0xe0 ? 2
                                                     : lead < 0xf0 ? 3
                                                                   : 4,
                                                     text.size());
    char32_t character = length == 1 ? lead : lead & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i)
        character = character << 6 | (text[i] & 0x3f);
    text.remove_prefix(length);
    return character;
}

void drawGlyph(const Font::Glyph& glyph, Vec2 pen, float scale, Color color)
{
    const Vec2 low = pen + glyph.pixels.corner() * scale;
    const Vec2 high = low + glyph.pixels.size() * scale;
    const Vec2 topLeft = glyph.uv.corner();
    const Vec2 bottomRight = topLeft + glyph.uv.size();
    // Pixels go upwards and `uv` downwards, so the low corners take the larger v.
    const CanvasVertex a{low, {topLeft.x, bottomRight.y}, color}, b{{high.x, low.y}, bottomRight, color},
        c{high, {bottomRight.x, topLeft.y}, color}, d{{low.x, high.y}, topLeft, color};
    const CanvasVertex quad[]{a, b, c, a, c, d};
    Canvas::triangles(glyph.texture, quad);
}

} // namespace

void TextBlock::set(const std::string& newText, const Format& newFormat)
{
    // `font` is null before the first call, so even empty text is laid out once.
    if (font && text == newText && format == newFormat)
        return;
    text = newText;
    format = newFormat;
    // Large steps, because every size that is tried is a font of its own.
    for (int size = std::max(format.largestSize, smallestSize);; size -= 1 + size / 16) {
        font = &Font::get(format.font, size);
        lineStep = std::round(float(size) * lineSpacing);
        letterGap = std::round(float(size) * format.tracking);
        breakLines();
        if (size <= smallestSize || fits())
            return;
    }
}

void TextBlock::breakLines()
{
    lines.clear();
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        const std::string_view paragraph = rest.substr(0, end);
        addParagraph(paragraph.substr(0, paragraph.find('\r')));
        // Steps over the line break. A break at the very end of the text adds no empty line.
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
}

void TextBlock::addParagraph(std::string_view paragraph)
{
    // Runs at least once, so an empty paragraph still takes up a line.
    do {
        std::size_t end = paragraph.size();
        while (format.wrap && format.box.x > 0 && widthOf(paragraph.substr(0, end)) > format.box.x) {
            // Gives back one word at a time: "one two three" is first cut at 7, before "three". A
            // single word that is too wide stays whole, and `set` then tries a smaller size.
            const std::size_t blank = paragraph.rfind(' ', end - 1);
            if (blank == std::string_view::npos || blank == 0)
                break;
            end = blank;
        }
        const std::string_view line = paragraph.substr(0, end);
        lines.push_back({std::string(line), widthOf(line)});
        // Drops the blank at the break as well, so the next line starts with a letter.
        paragraph.remove_prefix(std::min(end + 1, paragraph.size()));
    } while (!paragraph.empty());
}

float TextBlock::widthOf(std::string_view line) const
{
    float width = 0;
    while (!line.empty())
        width += font->advance(takeCharacter(line)) + letterGap;
    // The gap after the last letter does not count; for an empty line the result would be negative
    // without the `max`.
    return std::max(width - letterGap, 0.f);
}

bool TextBlock::fits() const
{
    const Vec2 taken = size();
    return (format.box.x <= 0 || taken.x <= format.box.x) && (format.box.y <= 0 || taken.y <= format.box.y);
}

Vec2 TextBlock::size() const
{
    if (lines.empty())
        return {0, 0};
    const float width = std::ranges::max_element(lines, {}, &Line::width)->width;
    // The last line counts with its capitals alone: three lines with a step of 20 and capitals of
    // 11 are 51 high.
    return {width, float(lines.size() - 1) * lineStep + font->capHeight()};
}

void TextBlock::draw(Vec2 origin, Align align, float scale, Color color) const
{
    const float indent = align == Align::Left ? 0 : align == Align::Centre ? 0.5f : 1;
    // `origin` is the middle of the height. In that example the first baseline is 14.5 above it
    // and the last 25.5 below, at the bottom edge.
    float baseline = size().y / 2 - font->capHeight();
    for (const Line& line : lines) {
        // On whole pixels, glyphs stay sharp.
        Vec2 pen = glm::round(origin + Vec2(-line.width * indent, baseline) * scale);
        for (std::string_view rest = line.text; !rest.empty();) {
            const Font::Glyph& glyph = font->glyph(takeCharacter(rest));
            // A unit stands at the far end of its place, which leaves a gap before it.
            const float shrunk = format.endsInUnit && rest.empty() ? unitScale : 1;
            if (glyph.texture)
                drawGlyph(glyph, pen + Vec2(glyph.advance * (1 - shrunk) * scale, 0), scale * shrunk, color);
            // A shrunken unit moves the pen by its full advance, as `widthOf` measured it.
            pen.x += (glyph.advance + letterGap) * scale;
        }
        baseline -= lineStep;
    }
}

} // namespace kf
