/*
 * Walks the hierarchy from every root, parents before children, and lists each running widget with
 * the backdrop that applies to it. The backdrop is passed by value, so what a widget changes
 * reaches its own object and those below, but no siblings.
 */
#include "engine/widgets/Stack.h"

#include "engine/widgets/UiRoot.h"

#include <algorithm>

namespace kf {

Stack::Stack()
{
    for (const Ref<UiRoot>& root : UiRoot::all())
        add(root->object(), {});
    // Stable, so widgets of equal stacking keep their order in the hierarchy.
    std::ranges::stable_sort(backToFront, {}, [](const Entry& entry) { return entry.backdrop.stacking; });
}

void Stack::add(Object& object, Backdrop backdrop)
{
    std::vector<Ref<Widget>> widgets = object.getAll<Widget>();
    std::erase_if(widgets, [](const Ref<Widget>& widget) { return !widget->running(); });
    // All shape the backdrop before one is listed, so the order of widgets on an object does not
    // matter.
    for (const Ref<Widget>& widget : widgets)
        widget->shape(backdrop);
    // What is fully transparent takes no fingers either, nor does anything below it.
    if (backdrop.tint.a <= 0)
        return;
    for (const Ref<Widget>& widget : widgets)
        backToFront.push_back({widget.get(), backdrop});
    for (Object* child : object.children()) {
        if (child->activeSelf())
            add(*child, backdrop);
    }
}

Widget* Stack::at(Vec2 pixel) const
{
    const auto found = std::find_if(backToFront.rbegin(), backToFront.rend(), [pixel](const Entry& entry) {
        const std::optional<Rect>& clip = entry.backdrop.clip;
        return entry.widget->role() != Widget::Role::Picture && (!clip || clip->contains(pixel))
               && entry.widget->covers(pixel);
    });
    return found == backToFront.rend() ? nullptr : found->widget;
}

} // namespace kf
