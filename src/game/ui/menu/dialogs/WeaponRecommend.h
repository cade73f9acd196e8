#pragma once

#include "game/core/catalog/GUNS.h"

/// The guns that are recommended before a level, in order of preference.
namespace kf::WeaponRecommend {

inline constexpr GUNS WR1[] = {GUNS::AK47};
inline constexpr GUNS WR2[] = {GUNS::AWP};

/// A random locked gun of the first list that has one, or -1.
int getRecommendWeaponIndex();

} // namespace kf::WeaponRecommend
