/*
 * Finds named objects in a screen's layout and changes their visibility, text or picture, with
 * `find` as the common way in. Other helpers mark one choice as selected or read numbers out of
 * button names.
 */
#include "game/ui/menu/dialogs/Parts.h"

#include "engine/platform/Text.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/ui/framework/Selectable.h"

namespace kf::Parts {

Object& find(const Object& screen, std::string_view name)
{
    const std::size_t slash = name.find('/');
    if (slash != std::string_view::npos)
        return find(find(screen, name.substr(0, slash)), name.substr(slash + 1));
    const Ref<Object> child = screen.find(name);
    // A direct child wins over a deeper object of the same name.
    return child ? *child : *screen.findBelow(name);
}

void show(const Object& screen, std::string_view name, bool shown)
{
    find(screen, name).setActive(shown);
}

void setText(const Object& screen, std::string_view label, std::string text)
{
    find(screen, label).get<Label>()->text = std::move(text);
}

void setSprite(const Object& screen, std::string_view sprite, std::string spriteName)
{
    find(screen, sprite).get<Sprite>()->spriteName = std::move(spriteName);
}

void showFirst(const Object& screen, std::span<const std::string_view> names, int count)
{
    // A count of 0 is valid and hides them all.
    if (count < 0 || count > std::ssize(names))
        return;
    for (int i = 0; i < std::ssize(names); ++i)
        show(screen, names[i], i < count);
}

void selectOnly(std::span<const Ref<Selectable>> choices, int chosen)
{
    for (int i = 0; i < std::ssize(choices); ++i) {
        // A `chosen` of -1 matches no index and so clears the selection.
        if (choices[i])
            choices[i]->setSelected(i == chosen);
    }
}

std::optional<int> numberAfter(std::string_view name, std::string_view prefix)
{
    return name.starts_with(prefix) ? parseInt(name.substr(prefix.size())) : std::nullopt;
}

std::optional<int> numberOf(std::string_view button, std::string_view prefix, int count)
{
    // 0 stands in for a missing number and fails the range test below. With a count of 8, "LW8"
    // gives 8, while "LW9" and "LWx" give nothing.
    const int number = numberAfter(button, prefix).value_or(0);
    return number >= 1 && number <= count ? std::optional(number) : std::nullopt;
}

} // namespace kf::Parts
