#pragma once

#include "bake/kit/props/Stonework.h"

/// Dungeon: three vaulted halls side by side, running north (+z): the cells in the west, the great hall, and the crypt
/// in the east. A flooded channel crosses them all.
namespace kf::bake::dungeon {

inline constexpr float Bay = 8, HalfLength = 24, OuterWall = 30;
inline constexpr float ChannelSouth = 2.2f, ChannelNorth = 5.8f, ChannelBed = -0.75f;
/// Where the vaults of the two tall halls spring from, and how far every vault rises.
inline constexpr float HighSpring = 6.6f, VaultRise = 3.4f;

inline constexpr Color Dressed = rgb(0xb4afa2), Crimson = rgb(0x8c2428), Gold = rgb(0xd9a83c);
inline constexpr Color Firelight = rgb(0xffa848), Witchlight = rgb(0x58e8c0);
inline constexpr Paint Stone{Finish::Masonry, rgb(0xa09e98)}, Oak{Finish::Planks, rgb(0x8c6846)};

void buildHalls(const Site& site);
void furnish(const Site& site);
/// On a wall, at the site's height.
void torch(const Site& site);

} // namespace kf::bake::dungeon
