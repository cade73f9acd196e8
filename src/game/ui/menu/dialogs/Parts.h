#pragma once

#include "engine/scene/Object.h"

#include <optional>
#include <span>

namespace kf {
class Selectable;
}

/// How the screens reach the named parts of their layouts.
namespace kf::Parts {

/// The object at a path such as "front/Buy", each name at any depth below the one before. Throws if there is none.
Object& find(const Object& screen, std::string_view name);
void show(const Object& screen, std::string_view name, bool shown);
void setText(const Object& screen, std::string_view label, std::string text);
void setSprite(const Object& screen, std::string_view sprite, std::string spriteName);
/// Shows the first `count` of `names` and hides the rest. A count that they cannot show changes nothing.
void showFirst(const Object& screen, std::span<const std::string_view> names, int count);
/// Empty places among `choices` are skipped.
void selectOnly(std::span<const Ref<Selectable>> choices, int chosen);
/// The number that is all that follows `prefix` in a name.
std::optional<int> numberAfter(std::string_view name, std::string_view prefix);
/// The 8 of "LW8", for the prefix "LW", if it lies in 1 to `count`.
std::optional<int> numberOf(std::string_view button, std::string_view prefix, int count);

} // namespace kf::Parts
