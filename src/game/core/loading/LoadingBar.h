#pragma once

#include "engine/scene/Component.h"

namespace kf {

/// The rule behind the loading bars that follow `GameR::async`.
namespace LoadingBar {

/// Starts loading `scene` into `GameR::async`, with its activation held back.
void begin(std::string_view scene);
/// What the bar shows in this GUI call. A tenth of a second after it is full, a delayed call on `screen` lets the new
/// scene in.
float follow(Component& screen);

} // namespace LoadingBar

} // namespace kf
