#pragma once

#include <string>

/// Each of these prints its lines of the report, and needs a process of its own.
namespace kf::bench {

/// From starting `program`, the game itself, to its first picture of the menu.
void measureStart(const std::string& program, const std::string& dataFolder);
/// The menus, "Play", and a sniper's and a competitive fight on one map, in a window.
void measurePlay(int map, const std::string& dataFolder);
/// Fifty matches of all modes on all maps, in a window.
void measureMemory(const std::string& dataFolder);

} // namespace kf::bench
