#pragma once

#include "game/core/catalog/GUNS.h"

#include <span>

namespace kf {

class Object;
class WeaponR;

/// What the screens that offer a gun have in common.
namespace GunOffers {

WeaponR& weapon(GUNS gun);
/// `NULL_` when all of them are owned.
GUNS randomLocked(std::span<const GUNS> guns);
GUNS randomLocked();
/// `gun` if it is locked or the grenade, otherwise `randomLocked()`.
GUNS worthOffering(GUNS gun);
/// A gun's position, or -1 for `NULL_`.
constexpr int indexOf(GUNS gun)
{
    return gun == GUNS::NULL_ ? -1 : int(gun);
}

/// Each tells whether the gun is unlocked by it.
bool buy(GUNS gun);
bool countVideo(GUNS gun);
/// Equips it in the menu; in a match the player switches to it.
void give(GUNS gun);
void announce(GUNS gun);

/// The child of an offer's "front" that shows the gun.
std::string_view pictureName(GUNS gun);
/// Words the button "TryGun" below `screen`.
void showVideoTerms(const Object& screen, GUNS gun);
std::string priceText(GUNS gun);

} // namespace GunOffers
} // namespace kf
