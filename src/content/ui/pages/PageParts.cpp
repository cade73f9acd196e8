/*
 * Holds the building blocks that pages share: the bands of a page, cards, text placed by box, and
 * helpers for buttons and visibility. A part is placed by a `Box` in its parent's coordinates, and
 * `card` and `choice` return a new box around the origin for what goes inside. Bigger parts are
 * made from smaller ones: `task` restyles a `hint`, which is a `card` with an icon and a
 * `paragraph`.
 */
#include "content/ui/pages/PageParts.h"

#include "content/ui/dialogs/OfferParts.h"
#include "content/ui/store/StoreLayout.h"
#include "game/ui/framework/Selectable.h"

namespace kf::content::page {

using namespace kit;

Frame::Frame()
{
    constexpr float headerHeight = 44;
    const StoreFrame store;
    // Starts as the whole page, from the bottom of the footer to the top of the header. The cuts
    // below then leave the body between the two bands, with a gap at either side.
    body = {store.left, store.right, store.footerY - StoreFrame::footerHeight / 2, store.headerY + headerHeight / 2};
    header = body.cutTop(headerHeight);
    footer = body.cutBottom(StoreFrame::footerHeight);
    forward = footer.cutRight(StoreFrame::playSize.x);
}

Card card(Node parent, std::string name, Box box, float margin, const char* skin)
{
    return {panel(parent, std::move(name), box.at(), box.size(), skin).object(), Box::of(box.size()).inset(margin)};
}

Card choice(Node parent, std::string name, Box box, float margin)
{
    return {row(parent, std::move(name), box.at(), box.size()).object(), Box::of(box.size()).inset(margin)};
}

Label& text(Node parent, std::string name, std::string words, Box box, const TextStyle& style)
{
    // The label hangs on the edge it is aligned to, so words of different length keep that edge.
    const Vec2 at = style.align == Align::Left ? box.atLeft() : style.align == Align::Right ? box.atRight() : box.at();
    return label(parent, std::move(name), std::move(words), at, style.within(box.width(), style.box.y));
}

Label& paragraph(Node parent, std::string words, Box box, const TextStyle& style)
{
    return text(parent, "Text", std::move(words), box, style.within(box.width(), box.height()));
}

Object& hint(Node parent, const std::string& iconName, std::string words, Box box)
{
    auto [strip, inside] = card(parent, "Hint", box, 6, Skin::dark);
    icon(strip, iconName, inside.cutLeft(40).at(), 22, Palette::teal);
    inside.right -= 6;
    paragraph(strip, std::move(words), inside, Type::caption.sized(14).left());
    return strip;
}

Label& task(Node parent, const std::string& iconName, Box box)
{
    // Relies on the strip holding a single label, the paragraph made by `hint`.
    Label& line = *hint(parent, iconName, "", box).getInChildren<Label>();
    line.fontSize = 18;
    line.color = Palette::text;
    return line;
}

Slider& progressBar(Node parent, Box box)
{
    Slider& made = bar(parent, "Progress", box.at(), box.size());
    made.object().get<Sprite>()->color = Palette::line;
    return made;
}

Label& priceTag(Node parent, std::string name, Box box)
{
    Object& tag = group(parent, std::move(name), box.at());
    sprite(tag, "Coin", "coin", {-26, 0}, {18, 18});
    return label(tag, "Price", "", {-12, 0}, Type::body.left().tinted(Palette::amber).within(52));
}

Sprite& gunStand(Node parent, std::string name, Box box)
{
    constexpr Vec2 shape{8, 3};
    offer::glow(parent, box.at(), box.size());
    // The largest 8 by 3 shape that fits the box: in 240 by 60 the scale is min(30, 20) = 20, so
    // the sprite is 160 by 60.
    return sprite(parent, std::move(name), "", box.at(),
                  shape * std::min(box.width() / shape.x, box.height() / shape.y));
}

Sprite& outline(Node parent, std::string name, Box box, Color color)
{
    Sprite& made = panel(parent, std::move(name), box.at(), box.size(), "panel_outline");
    made.color = color;
    return made;
}

Button& backButton(Node parent, std::string name, Box& header)
{
    // Shortens the caller's header by 92, the button and a gap, so whatever is cut next starts
    // beside it.
    const Box box = header.cutLeft(84);
    return button(parent, std::move(name), "BACK", box.at(), box.size());
}

void showWhile(Node part, std::function<bool()> condition)
{
    // The watcher sits on a sibling and not on the part, because hiding the part would take a
    // watcher on it along, and nothing would show it again. The part therefore needs a parent.
    Selectable& watcher = group(part.object.parent(), part.object.name + " Switch").add<Selectable>();
    watcher.dress = [shown = Ref(part.object)](bool show) { shown->setActive(show); };
    watcher.when = std::move(condition);
    watcher.setSelected(false);
}

void bindButtons(Node root, const std::function<void()>& response)
{
    // Reaches only the buttons that exist now, so it belongs after the last one is made. A button
    // that needs its own response must get it before this call.
    for (const Ref<Button>& button : root.object.getAllInChildren<Button>()) {
        if (!button->onClick)
            button->onClick = response;
    }
}

} // namespace kf::content::page
