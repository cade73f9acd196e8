#pragma once

#include "bake/kit/props/Stonework.h"

/// Sea Fortress: a walled court in the north, a battery open to the sea in the east, and the quay in the south (-z).
namespace kf::bake::fortress {

inline constexpr float West = -34, East = 30, QuayEdge = -24, North = 34;
inline constexpr float SeaLevel = -1.5f, SeaBed = -4.5f;
inline constexpr float WallWalk = 4.4f;

inline constexpr Color Dressed = rgb(0xf0e6d0), Terracotta = rgb(0xcf6f48), Blue = rgb(0x2c5d96), Gold = rgb(0xe9b93c);
inline constexpr Paint Sandstone{Finish::Masonry, rgb(0xe2d2b2)}, Oak{Finish::Planks, rgb(0x7a5638)};

inline constexpr Vec3 GunTower{11, WallWalk + 0.02f, -7}, NorthTower{28, 5.4f, 31}, Quarterdeck{-19.5f, 3, -27.6f};

void buildWalls(const Site& site);
void buildCourt(const Site& site);
void buildHarbour(const Site& site);
/// Cover: a gun on its carriage that points along +z.
void cannon(const Site& site);

} // namespace kf::bake::fortress
