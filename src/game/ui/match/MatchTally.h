#pragma once

#include <optional>

namespace kf {

/// What the manager of the current mode has counted.
struct MatchTally {
    int kills = 0;
    int headshots = 0;
    /// When the match began.
    float playTime = 0;
    /// None where they never stop coming.
    std::optional<int> enemies;
    /// The manager's level to play, in modes that have levels.
    int* level = nullptr;
    std::optional<float> timeLimit;

    /// None in the mixed mode, which has no manager.
    static std::optional<MatchTally> current();
    /// The current mode's `level`; null in a mode without levels.
    static int* playedLevel() { return current().value_or(MatchTally{}).level; }
};

} // namespace kf
