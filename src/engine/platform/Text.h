#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kf {

std::string_view trimmed(std::string_view text);
/// These accept blanks around the value and nothing else beside it.
std::optional<int> parseInt(std::string_view text);
std::optional<float> parseFloat(std::string_view text);
/// "true" or "false", in any letter case.
std::optional<bool> parseBool(std::string_view text);

/// A number as a label shows it: at most seven digits, no trailing zeros.
std::string toText(float value);
std::string toText(int value);
std::string replaced(std::string text, std::string_view what, std::string_view with);

} // namespace kf
