#pragma once

#include <string_view>

namespace kf {

/// The rule behind the loading bars that follow `GameR::async`.
namespace LoadingBar {

/// Starts loading `scene` into `GameR::async`, with its activation held back.
void begin(std::string_view scene);
/// What the bar shows in this GUI call. A tenth of a second of real time after it is full, it lets the new scene in.
float follow();

} // namespace LoadingBar

} // namespace kf
