#pragma once

#include "engine/scene/Template.h"
#include "game/core/campaign/Numerical.h"

namespace kf {
class Role;
struct Rifle;
} // namespace kf

namespace kf::content {

struct Figure;

namespace Models {
inline constexpr std::string_view gangster = "people/gangster";
inline constexpr std::string_view gunman = "people/gunman";
inline constexpr std::string_view hostage = "people/hostage";
} // namespace Models

/// The enemy of the sniper mode.
Template gangster();
/// `Class` is `Terrorist` or one of its two variants.
template <class Class>
Template gunman(GType gun);
Template hostage();

/// Gives `role` his eyes, and `rifle` the gun of its type with its flash, on a figure of the gunman's model.
void arm(const Figure& figure, Role& role, Rifle& rifle);

} // namespace kf::content
