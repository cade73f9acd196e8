/*
 * Fills a card with a gun's name, picture and price, read from the weapon's current record each
 * time it is shown.
 */
#include "game/ui/menu/tabbed/GunCard.h"

#include "engine/widgets/Label.h"
#include "game/core/GameR.h"
#include "game/core/catalog/WeaponManagerR.h"
#include "game/core/text/GameStringR.h"

namespace kf {

void GunCard::show(GUNS gun) const
{
    const WeaponR& weapon = GameR::weaponManager->weapon(gun);
    gunName->text = weapon.name;
    gunSprite.show(weapon);
    price->text = toText(int(weapon.price)).append(GameStringR::coins);
}

} // namespace kf
