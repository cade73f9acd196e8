#pragma once

#include "game/core/catalog/GUNS.h"

namespace kf {

class WeaponR;

/// What the screen sets do alike.
namespace MenuActions {

inline constexpr int clipsPerPurchase = 5;

/// Pays for a locked gun, unlocks it and equips it. Tells whether it did.
bool buyGun(GUNS gun);
/// Tells whether any were bought. A locked gun gets a toast instead.
bool buyClips(WeaponR& gun);

/// Loads the current map behind the loading bar. In the sniper mode the match is the map's saved level.
void startMatch();

} // namespace MenuActions

} // namespace kf
