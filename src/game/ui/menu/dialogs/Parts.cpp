#include "game/ui/menu/dialogs/Parts.h"

#include "engine/platform/Text.h"
#include "engine/widgets/Label.h"

namespace kf::Parts {

Object& find(const Object& screen, std::string_view name)
{
    const std::size_t slash = name.find('/');
    if (slash != std::string_view::npos)
        return find(find(screen, name.substr(0, slash)), name.substr(slash + 1));
    const Ref<Object> child = screen.find(name);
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

std::optional<int> numberOf(std::string_view button, std::string_view prefix, int count)
{
    if (!button.starts_with(prefix))
        return std::nullopt;
    const int number = parseInt(button.substr(prefix.size())).value_or(0);
    return number >= 1 && number <= count ? std::optional(number) : std::nullopt;
}

} // namespace kf::Parts
