#pragma once

#include "engine/scene/Object.h"

#include <optional>

/// How the screens reach the named parts of their layouts.
namespace kf::Parts {

/// The object at a path such as "front/Buy", each name at any depth below the one before. Throws if there is none.
Object& find(const Object& screen, std::string_view name);
void show(const Object& screen, std::string_view name, bool shown);
void setText(const Object& screen, std::string_view label, std::string text);
/// The 8 of "LW8", for the prefix "LW", if it lies in 1 to `count`.
std::optional<int> numberOf(std::string_view button, std::string_view prefix, int count);

} // namespace kf::Parts
