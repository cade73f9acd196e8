#pragma once

#include <string_view>

namespace kf {

/// A weapon's position in the catalog. `BOMB` is the grenade.
enum class GUNS { M16, AWP, AK47, SL8G, AS50, M400, WA2000, deagle, P90, M249, MG3, Gatling, BOMB, NULL_ };

/// The guns proper, and the guns with the grenade.
inline constexpr int gunCount = int(GUNS::BOMB);
inline constexpr int weaponCount = int(GUNS::NULL_);

constexpr std::string_view nameOf(GUNS gun)
{
    constexpr std::string_view names[] = {"M16",    "AWP", "AK47", "SL8G", "AS50",    "M400", "WA2000",
                                          "deagle", "P90", "M249", "MG3",  "Gatling", "BOMB"};
    return int(gun) >= 0 && int(gun) < weaponCount ? names[int(gun)] : "NULL";
}

} // namespace kf
