/*
 * Answers questions about the widgets on the screen and draws them. The queries and the drawing
 * each build a fresh Stack, which pairs widgets with the backdrop they inherit, so no result is
 * carried from one call to the next. Preparing a scene walks the roots instead.
 */
#include "engine/widgets/Widgets.h"

#include "engine/render/Canvas.h"
#include "engine/widgets/GuiFrame.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScreenTexture.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/SpriteFiles.h"
#include "engine/widgets/Stack.h"
#include "engine/widgets/UiRoot.h"

namespace kf {

namespace {

// Tries the centre and then four points 0.4 of a side away from it, so that a control with its
// middle covered can still be found. For a box 100 pixels wide from x = 200, those are 250, 210
// and 290. A point counts only if the stack yields this very widget there and no immediate-mode
// button takes it.
std::optional<Vec2> reachablePixel(const Stack& stack, const Widget& widget)
{
    const Rect box = widget.pixels();
    for (const Vec2& share : {Vec2{0, 0}, {0, 0.4f}, {0, -0.4f}, {-0.4f, 0}, {0.4f, 0}}) {
        const Vec2 pixel = box.centre() + share * box.size();
        if (stack.at(pixel) == &widget && GuiFrame::buttonAt(pixel).width == 0)
            return pixel;
    }
    return std::nullopt;
}

bool clippedAway(const Stack::Entry& entry)
{
    const std::optional<Rect>& clip = entry.backdrop.clip;
    // Only the centre is tested, so a widget that is partly cut off still counts as visible while
    // its middle is inside the clip.
    return clip && !clip->contains(entry.widget->pixels().centre());
}

} // namespace

std::vector<Widgets::Reachable> Widgets::reachable()
{
    const Stack stack;
    std::vector<Reachable> found;
    for (const auto& [widget, backdrop] : stack.entries()) {
        if (widget->role() != Widget::Role::Control)
            continue;
        if (const std::optional<Vec2> pixel = reachablePixel(stack, *widget))
            found.push_back({widget->object(), *pixel});
    }
    return found;
}

std::optional<Widgets::Reachable> Widgets::findReachable(std::string_view name)
{
    for (const Reachable& control : reachable()) {
        if (control.object->name == name)
            return control;
    }
    return std::nullopt;
}

Ref<Object> Widgets::objectAt(Vec2 pixel)
{
    const Widget* widget = Stack().at(pixel);
    return widget ? &widget->object() : nullptr;
}

std::vector<std::string> Widgets::visibleTexts()
{
    const Stack stack;
    std::vector<std::string> texts;
    for (const Stack::Entry& entry : stack.entries()) {
        const auto* label = dynamic_cast<const Label*>(entry.widget);
        if (label && !label->text.empty() && !clippedAway(entry))
            texts.push_back(label->text);
    }
    return texts;
}

void Widgets::prepareScene()
{
    std::vector<std::string> names;
    for (const Ref<UiRoot>& root : UiRoot::all()) {
        for (const Ref<Sprite>& sprite : root->object().getAllInChildren<Sprite>()) {
            if (sprite->loadsAhead)
                names.push_back(sprite->spriteName);
        }
    }
    // The names of all roots go in one call, because a call for each root would drop the pictures
    // of the one before.
    SpriteFiles::keepOnly(names);
}

void Widgets::draw()
{
    ScreenTexture::drawAll();
    const Stack stack;
    std::optional<Rect> clip;
    for (const auto& [widget, backdrop] : stack.entries()) {
        // `clip` mirrors what the canvas was last given, so a run of widgets with the same clip
        // sets it once.
        if (backdrop.clip != clip)
            Canvas::setClip(clip = backdrop.clip);
        widget->draw(backdrop);
    }
    // Without this, the last widget's clip would also cut the immediate-mode GUI.
    if (clip)
        Canvas::setClip(std::nullopt);
    GuiFrame::draw();
}

} // namespace kf
