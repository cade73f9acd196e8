/*
 * Flattens the text of one JSON object into a map of strings, writing nested values back as JSON.
 */
#include "engine/assets/Json.h"

#include <nlohmann/json.hpp>

namespace kf {

std::optional<JsonMembers> parseJsonObject(std::string_view text)
{
    using nlohmann::json;
    constexpr int deepest = 32;

    bool tooDeep = false;
    // Returning false merely drops a value, so the flag is what refuses the whole document.
    const auto watchDepth = [&](int depth, json::parse_event_t, json&) { return !(tooDeep |= depth > deepest); };
    // With exceptions off, broken text gives a discarded value, which is not an object.
    const json document = json::parse(text, watchDepth, false);
    if (tooDeep || !document.is_object())
        return std::nullopt;

    JsonMembers members;
    for (const auto& [name, value] : document.items())
        members[name] = value.is_string() ? value.get<std::string>() : value.dump();
    return members;
}

} // namespace kf
