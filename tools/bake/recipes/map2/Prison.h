#pragma once

#include "bake/kit/props/Structures.h"

/// Federal Prison: a walled square with the gate in the south (-z) and the cell blocks in the north.
namespace kf::bake::prison {

inline constexpr float West = -42, East = 42, South = -36, North = 40;

inline constexpr Color PaleConcrete = rgb(0xd6cdbb), Trim = rgb(0xe6dfcf), Brick = rgb(0xb86a4c);
inline constexpr Color SteelBlue = rgb(0x47708a), Hazard = rgb(0xe2ac28), RoofGreen = rgb(0x55786c);
inline constexpr Color Rust = rgb(0xb0503a), Teal = rgb(0x3e8f90), Ochre = rgb(0xd99a3a);

/// The floors on which the player stands to look down.
inline constexpr Vec3 GuardPost{-5, 3.8f, -13}, CanteenRoof{-27, 4.4f, -19.5f}, WorkshopGantry{28.3f, 4.2f, 1.8f};

void buildPerimeter(const Site& site);
void buildBuildings(const Site& site);
void buildYards(const Site& site);

} // namespace kf::bake::prison
