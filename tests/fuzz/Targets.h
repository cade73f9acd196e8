#pragma once

#include <string_view>

namespace kf::desktop {
class Host;
}

/// Each hands one input from outside to the running game, and lets the game act on it.
namespace kf::fuzz {

using Target = void (*)(desktop::Host& host, std::string_view input);

/// "list" takes a promotion list, "reply" an answer of the list service, and "messages" lines of a method, a blank and
/// a text. Throws for any other name.
Target target(std::string_view name);

} // namespace kf::fuzz
