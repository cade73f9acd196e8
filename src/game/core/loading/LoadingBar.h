#pragma once

#include <functional>
#include <string_view>

namespace kf {

/// The rule behind the loading bars that follow `GameR::async`.
namespace LoadingBar {

/// Starts loading `scene` into `GameR::async`, with its activation held back.
void begin(std::string_view scene);
/// What the bar shows in this GUI call. From a tenth of a second of real time after it is full, it calls `complete`,
/// which is to let the new scene in.
float follow(const std::function<void()>& complete);

} // namespace LoadingBar

} // namespace kf
