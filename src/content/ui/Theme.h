/*
 * Holds the colours and text styles that the screens share. A `TextStyle` is a plain value: a
 * label starts from one of the constants and chains methods that each return a changed copy, so
 * the constants never change. Where two calls set the same field, the later one wins.
 */
#pragma once

#include "engine/widgets/TextBlock.h"

namespace kf::content {

namespace Palette {
inline constexpr Color ink = rgb(0x0e141b);
inline constexpr Color panel = rgb(0x1a2430);
inline constexpr Color line = rgb(0x34465a);
inline constexpr Color text = rgb(0xeef3f7);
inline constexpr Color dim = rgb(0x8fa3b8);
inline constexpr Color amber = rgb(0xffb020);
inline constexpr Color teal = rgb(0x2fc6c0);
inline constexpr Color red = rgb(0xe5484d);
inline constexpr Color green = rgb(0x5bd068);
} // namespace Palette

// Replaces the alpha and does not multiply it, so the old alpha has no effect on the result.
constexpr Color faded(Color color, float alpha)
{
    return {color.r, color.g, color.b, alpha};
}

/// How a label looks: one of `Type`, varied as in `Type::body.left().tinted(Palette::amber).within(120)`.
struct TextStyle {
    const char* font = TextBlock::defaultFont;
    float size = 16;
    Color color = Palette::text;
    Align align = Align::Centre;
    Vec2 box{0};
    bool shadow = false;

    TextStyle left() const { return with(&TextStyle::align, Align::Left); }
    TextStyle right() const { return with(&TextStyle::align, Align::Right); }
    TextStyle tinted(Color tint) const { return with(&TextStyle::color, tint); }
    TextStyle sized(float units) const { return with(&TextStyle::size, units); }
    /// Shrinks to that width; given a height too, it wraps first.
    TextStyle within(float width, float height = 0) const { return with(&TextStyle::box, Vec2(width, height)); }
    TextStyle shadowed() const { return with(&TextStyle::shadow, true); }

private:
    // `T` is deduced from both arguments, so the value must have exactly the type of the field;
    // hence the explicit `Vec2` in `within`.
    template <class T>
    TextStyle with(T TextStyle::*field, T value) const
    {
        TextStyle changed = *this;
        changed.*field = value;
        return changed;
    }
};

namespace Type {
inline constexpr const char* displayFont = "fonts/GemunuLibre-ExtraBold.otf";

// The first three are filled by position, so `font` and `size` must stay the first two fields of
// `TextStyle`, in that order.
inline constexpr TextStyle banner{displayFont, 56};
inline constexpr TextStyle title{displayFont, 34};
inline constexpr TextStyle heading{displayFont, 22};
inline constexpr TextStyle body{.size = 16};
inline constexpr TextStyle caption{.size = 13, .color = Palette::dim};
} // namespace Type

} // namespace kf::content
