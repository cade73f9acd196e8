#pragma once

#include <cstdint>
#include <span>

namespace kf {

/// Detour trusts every count and index in a tile, so a damaged file must not reach it.
bool isSoundTile(std::span<const std::uint8_t> tile);

} // namespace kf
