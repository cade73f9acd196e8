#pragma once

#include "bake/kit/props/Structures.h"

/// Command Post: a walled desert base with its gate in the south (-z) and its headquarters in the north.
namespace kf::bake::base {

inline constexpr float West = -43, East = 43, South = -38, North = 38;

inline constexpr Color Sand = rgb(0xe6c692), Sandstone = rgb(0xdcc6a0), Trim = rgb(0xe8dfca), Grey = rgb(0xbdb9ae);
inline constexpr Color Olive = rgb(0x727c52), Khaki = rgb(0xb9a472), Hazard = rgb(0xe6b02c), Signal = rgb(0xc8452f);
inline constexpr Color Chalk = rgb(0xf4f0e4), Steel = rgb(0x7d8688), Petrol = rgb(0x3f7f8c), Soot = rgb(0x24262a);

inline constexpr Color Asphalt = rgb(0x9c9488);

/// The floors on which the player stands to look down.
inline constexpr Vec3 YardTower{-7, 4.2f, -18}, CampTower{-38, 4.2f, -33}, EastTower{38.5f, 4.2f, -8};
inline constexpr Vec3 HeadquartersRoof{9.5f, 4.4f, 23.9f}, RadarDeck{-23, 5.2f, 23.6f}, StackTop{22, 5.2f, -18.4f};
inline constexpr Vec3 WestBunkerRoof{-32.6f, 3.4f, -4}, GateBunkerRoof{12.6f, 3.4f, -32};

void buildDesert(const Site& site);
void buildBuildings(const Site& site);
void buildGrounds(const Site& site);

} // namespace kf::bake::base
