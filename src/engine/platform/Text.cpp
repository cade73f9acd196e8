/*
 * Reads numbers and truth values from text and writes numbers back. The parsers trim first, then
 * accept the text only whole, giving none for anything else.
 */
#include "engine/platform/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kf {

namespace {

template <class Number>
std::optional<Number> parseNumber(std::string_view text)
{
    text = trimmed(text);
    // `from_chars` refuses a leading plus, so "+5" loses it; "+-5" keeps it and fails.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Refuses "12a", which stops short of the end, a value out of range, and the "inf" and "nan"
    // that `from_chars` reads as floats.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    // All blanks gives `npos`, held to the size, which leaves nothing; below, `npos + 1` wraps to
    // 0.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::optional<int> parseInt(std::string_view text)
{
    return parseNumber<int>(text);
}

std::optional<float> parseFloat(std::string_view text)
{
    return parseNumber<float>(text);
}

std::optional<bool> parseBool(std::string_view text)
{
    std::string word(trimmed(text));
    for (char& letter : word)
        letter = char(std::tolower(static_cast<unsigned char>(letter)));
    if (word != "true" && word != "false")
        return std::nullopt;
    return word == "true";
}

std::string toText(float value)
{
    return fmt::format("{:.7g}", value);
}

std::string toText(int value)
{
    return std::to_string(value);
}

std::string replaced(std::string text, std::string_view what, std::string_view with)
{
    // Searching on after the inserted text keeps "a" to "aa" from matching itself: "aba" becomes
    // "aabaa".
    for (auto at = text.find(what); at != text.npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

} // namespace kf
