#pragma once

#include "engine/scene/Template.h"

namespace kf::content {

namespace Models {
inline constexpr std::string_view medical = "things/medical";
inline constexpr std::string_view crystal = "things/crystal";
inline constexpr std::string_view decoy = "things/decoy";
inline constexpr std::string_view bomb = "things/bomb";
} // namespace Models

Template medicalKit();
/// It carries the watcher that ends the match when it falls.
Template crystal();
Template decoy();
Template bomb();

} // namespace kf::content
