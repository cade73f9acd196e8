/*
 * Turns a pack's counts into props and hands them to the player. `grant` pays the coins first,
 * then passes each held item to `giveProp`, which adds to the stock, equips the prop and, for
 * grenades, also gives clips to the `BOMB` weapon.
 */
#include "game/ui/menu/tabbed/Pack.h"

#include "game/core/GameR.h"
#include "game/core/PlayerR.h"
#include "game/core/catalog/PropManagerR.h"
#include "game/core/catalog/WeaponManagerR.h"

namespace kf {

std::vector<Pack::Item> Pack::items() const
{
    PropManagerR& props = *GameR::propManager;
    const Item all[] = {{props.getGrenade(grade), grenades},
                        {props.getGlove(grade), gloves},
                        {props.getArmor(grade), armors},
                        {props.getDecoy(), decoys},
                        {props.getMedical(), medicalKits}};
    std::vector<Item> held;
    // Kinds with a count of 0 are dropped, so `grant` doesn't equip a prop that the pack lacks.
    for (const Item& item : all) {
        if (item.count > 0)
            held.push_back(item);
    }
    return held;
}

void Pack::grant() const
{
    profile().addCoins(coins);
    for (const auto& [prop, count] : items())
        giveProp(prop, count);
}

void giveProp(PropR& prop, int count)
{
    prop.add(count);
    GameR::propManager->EquipProp(prop);
    if (prop.pc == PropsClassify::Grenade)
        GameR::weaponManager->weapon(GUNS::BOMB).addClips(count);
}

} // namespace kf
