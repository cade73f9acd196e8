/*
 * Collects what `label` and `button` ask for in `items`, already turned to pixels from the bottom
 * left. `GuiFrame::draw` paints that list and `buttonAt` searches it, until `begin` empties it and
 * hands over the click for the next round of calls.
 */
#include "engine/widgets/Gui.h"

#include "engine/platform/Application.h"
#include "engine/render/Canvas.h"
#include "engine/widgets/GuiFrame.h"
#include "engine/widgets/TextBlock.h"
#include "engine/widgets/UiRoot.h"

namespace kf {

namespace {

struct Item {
    Rect pixels;
    std::shared_ptr<Texture> texture;
    std::string text;
    bool isButton = false;
};

std::vector<Item> items;
Rect clickedButton;

Rect fromBottom(Rect area)
{
    // On a screen 1000 high, an area at y = 100 with a height of 50 gets y = 850.
    area.y = float(Screen::height) - area.y - area.height;
    return area;
}

void drawText(const Item& item)
{
    constexpr float fontSize = 13;
    TextBlock block;
    block.set(item.text,
              {.largestSize = int(fontSize * UiRoot::pixelsPerUnit()), .box = item.pixels.size(), .wrap = true});
    block.draw(item.pixels.corner() + Vec2(0, item.pixels.height - block.size().y / 2), Align::Left, 1, Colors::white);
}

} // namespace

void Gui::label(Rect area, std::string text)
{
    items.push_back({fromBottom(area), nullptr, std::move(text)});
}

bool Gui::button(Rect area, std::shared_ptr<Texture> texture)
{
    items.push_back({fromBottom(area), std::move(texture), {}, true});
    // A button is known by its area alone, so one that moves between the two frames misses its
    // click.
    if (area.width <= 0 || items.back().pixels != clickedButton)
        return false;
    // Used up, so that a second button with the same area does not report the click too.
    clickedButton = {};
    return true;
}

Rect GuiFrame::buttonAt(Vec2 pixel)
{
    Rect topmost;
    // Later items are drawn over earlier ones, so the last hit wins.
    for (const Item& item : items) {
        if (item.isButton && item.pixels.contains(pixel))
            topmost = item.pixels;
    }
    return topmost;
}

void GuiFrame::begin(Rect clicked)
{
    items.clear();
    clickedButton = clicked;
}

void GuiFrame::draw()
{
    for (const Item& item : items) {
        if (item.texture)
            Canvas::rectangle(item.texture.get(), item.pixels);
        if (!item.text.empty())
            drawText(item);
    }
}

} // namespace kf
