/*
 * Lays text out in screen pixels through a `TextBlock`, then measures or draws it.
 */
#include "engine/widgets/Label.h"

#include "engine/widgets/UiRoot.h"

namespace kf {

const TextBlock& Label::laidOut()
{
    const float unit = UiRoot::pixelsPerUnit();
    block.set(text, {font, int(std::lround(fontSize * unit)), size * unit, wrap, tracking, endsInUnit});
    return block;
}

Vec2 Label::textSize()
{
    return laidOut().size() / UiRoot::pixelsPerUnit();
}

void Label::draw(const Backdrop& backdrop)
{
    constexpr Color shade{0, 0, 0, 0.85f};
    // The block already contains `pixelsPerUnit`, so it is divided out: a pose scale of 2 at 2
    // pixels per unit, without zoom, draws glyphs at scale 1.
    const float scale = object().pose().scale.x * backdrop.zoom / UiRoot::pixelsPerUnit();
    const Color shown = color * backdrop.tint;
    const TextBlock& lines = laidOut();
    if (shadow) {
        // At a font size of 24 the shadow lies 1.5 units down and 0.75 right.
        const float drop = 0.5f + fontSize / 24;
        lines.draw(drawnAt({drop / 2, -drop}, backdrop), align, scale, shade * Color(1, 1, 1, shown.a));
    }
    lines.draw(drawnAt({0, 0}, backdrop), align, scale, shown);
}

} // namespace kf
