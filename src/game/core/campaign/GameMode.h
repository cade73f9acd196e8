/*
 * Lists the match modes and finds each one's name by its position, so both lists must keep the
 * same order.
 */
#pragma once

#include <string_view>

namespace kf {

enum class GameMode {
    CompetitiveMode,
    ZombieMode,
    EliteMode,
    SniperMode,
    KnifeMode,
    MixedMode,
    HostageRescue,
    BreakBomb
};

constexpr std::string_view nameOf(GameMode mode)
{
    constexpr std::string_view names[] = {"CompetitiveMode", "ZombieMode", "EliteMode",     "SniperMode",
                                          "KnifeMode",       "MixedMode",  "HostageRescue", "BreakBomb"};
    // Unchecked: `mode` must be one of the enumerators.
    return names[int(mode)];
}

} // namespace kf
