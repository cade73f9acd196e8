#pragma once

#include <string_view>

namespace kf {

/// The argument of a message that has none.
struct Nothing { };

/// A message is declared once, as a constant, and matches listeners on its name and its argument type.
template <class Arg = Nothing>
struct Message {
    std::string_view name;
};

/// A message with its argument type reduced to an address.
struct MessageKey {
    template <class Arg>
    MessageKey(Message<Arg> message) : name(message.name), type(&typeMark<Arg>)
    {
    }
    bool operator==(const MessageKey& other) const { return type == other.type && name == other.name; }

    std::string_view name;
    const void* type;

private:
    template <class>
    static inline char typeMark = 0;
};

/// Sent to every object: true when the game goes to the background, false when it returns.
inline constexpr Message<bool> ApplicationPause{"OnApplicationPause"};

} // namespace kf
