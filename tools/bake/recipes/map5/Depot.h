#pragma once

#include "bake/kit/props/Structures.h"

/// A snowed-in rail depot. Its tracks run north (+z): three to the engine shed, and the main line past the station.
namespace kf::bake::depot {

inline constexpr float West = -33, East = 33, South = -32, North = 38;
/// The x of the middle road into the engine shed, the distance between roads, and the x of the main line.
inline constexpr float ShedRoad = -8, RoadSpacing = 6.5f, MainLine = 19;

inline constexpr Color Snow = rgb(0xf0f4fa), Brick = rgb(0xb87c6c), Stone = rgb(0xc9c2b8), Cream = rgb(0xecdfc0);
inline constexpr Color Oxide = rgb(0xb4503c), Forest = rgb(0x4a8a6c), Ochre = rgb(0xe8a830), Coal = rgb(0x34363c);
inline constexpr Color Timber = rgb(0xa88462), Slate = rgb(0x5c6472), Scarlet = rgb(0xe03c2c);

void buildValley(const Site& site);
void buildBuildings(const Site& site);
void buildYard(const Site& site);

} // namespace kf::bake::depot
