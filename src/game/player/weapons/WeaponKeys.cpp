/*
 * Polls the weapon bindings each frame and turns them into slot changes on the holder. Holster,
 * next, previous and drop exclude one another in that order, while the direct slot keys are tested
 * separately afterwards. Both cycling and direct choice end in `select`, which starts the holder's
 * switching routine.
 */
#include "game/player/weapons/WeaponKeys.h"

#include "game/core/PlayerR.h"
#include "game/player/body/FPSPlayer.h"
#include "game/player/weapons/PlayerWeapons.h"
#include "game/player/weapons/WeaponBehavior.h"

namespace kf {

void WeaponKeys::onFrame()
{
    PlayerWeapons& holder = *rig.holder;
    const KeyBindings& keys = rig.player->keys;
    const float wheel = keys.wheelSelectsWeapon ? Input::wheel() : 0;
    if (Input::pressed(keys.holsterWeapon))
        select(PlayerWeapons::emptyHands);
    else if (Input::pressed(keys.selectNextWeapon) || wheel > 0)
        cycle(1);
    else if (Input::pressed(keys.selectPreviousWeapon) || wheel < 0)
        cycle(-1);
    else if (Input::pressed(keys.dropWeapon) && holder.current().droppable && !holder.current().dropWillDupe)
        holder.DropIndicatedWeapon(holder.currentWeapon);
    // Index 0 of the bindings means slot 1. The key of the slot already in hand does nothing.
    for (int key = 0; key < std::ssize(keys.selectWeapon); ++key) {
        if (Input::pressed(keys.selectWeapon[key]) && key + 1 != holder.currentWeapon)
            select(key + 1);
    }
}

void WeaponKeys::select(int slot)
{
    PlayerWeapons& holder = *rig.holder;
    // Has to precede the switch, while `current()` is still the weapon being put away.
    holder.current().leaveScope();
    // Enemies and the display go by the profile's gun.
    if (slot != PlayerWeapons::emptyHands)
        profile().curSelectedGun = holder.weapon(slot).kind();
    start(holder.SelectWeapon(slot));
}

void WeaponKeys::cycle(int direction)
{
    const PlayerWeapons& holder = *rig.holder;
    const int count = int(holder.weaponOrder.size());
    for (int distance = 1; distance < count; ++distance) {
        // Adding `count` keeps the remainder from going negative: with 10 slots, 3 steps back from
        // slot 1 give (1 - 3 + 10) % 10 = 8. The distance stays below `count`, so the current slot
        // is not tried, and nothing happens if no other slot qualifies.
        const int slot = (holder.currentWeapon + direction * distance + count) % count;
        if (holder.weapon(slot).haveWeapon && !(holder.dropWeapon && slot == holder.backupWeapon)) {
            select(slot);
            return;
        }
    }
}

} // namespace kf
