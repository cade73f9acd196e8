#pragma once

#include <map>
#include <optional>
#include <string>

namespace kf {

using JsonMembers = std::map<std::string, std::string, std::less<>>;

/// The members of a JSON object: a string as it is, any other value as JSON. None if the text is no such object, or is
/// nested beyond reason.
std::optional<JsonMembers> parseJsonObject(std::string_view text);

} // namespace kf
