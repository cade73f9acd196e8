#pragma once

#include <functional>
#include <string>

namespace kf::playtest {

class Playtest;

/// Tries what a lost player would (the buttons, the back key, waiting) until the main menu or a match is up, uncovered
/// and with time running. False if some hundreds of moves do not get there. `onMove` is told each move.
bool findWayOut(Playtest& game, const std::function<void(const std::string&)>& onMove);

} // namespace kf::playtest
