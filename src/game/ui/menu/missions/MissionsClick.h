#pragma once

#include <functional>
#include <string>

namespace kf {

/// Whether a button's response is followed by the click sound.
enum class Click { Audible, Silent };

/// How the missions set answers its buttons, which do without the hub: logs the name of the button just pressed, hands
/// it to `response` and sounds the click. Nothing answers while a match loads.
void answerClick(const std::function<Click(const std::string& name)>& response);

} // namespace kf
