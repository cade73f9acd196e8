/*
 * Keeps the weapon objects by slot with one of them active, and changes between them in the
 * `SelectWeapon` routine. While the old weapon sinks, `currentWeapon` still names it; `show` then
 * moves the index and hands the new gun to `Ironsights`. `switchTime` marks the start of a change,
 * and firing, aiming and dropping on death wait on it.
 */
#include "game/player/weapons/PlayerWeapons.h"

#include "engine/scene/Time.h"
#include "game/core/PlayerR.h"
#include "game/player/Clips.h"
#include "game/player/body/FPSPlayer.h"
#include "game/player/weapons/Ironsights.h"
#include "game/player/weapons/WeaponBehavior.h"

namespace kf {

bool PlayerWeapons::sceneIsSettling()
{
    return Time::sinceSceneLoad() <= 2;
}

WeaponBehavior& PlayerWeapons::weapon(int slot) const
{
    return *weaponOrder.at(slot)->get<WeaponBehavior>();
}

bool PlayerWeapons::switching() const
{
    constexpr float switchDuration = 0.87f;
    return Time::now() < switchTime + switchDuration;
}

void PlayerWeapons::onStart()
{
    weapon(backupWeapon).droppable = weapon(backupWeapon).addsToTotalWeaps = false;
    for (int slot = 0; slot < std::ssize(weaponOrder); ++slot)
        weapon(slot).weaponNumber = slot;
    // Slot 0 is the empty hands, so gun 0 of the catalogue sits in slot 1.
    const int first = slotOf(profile().curSelectedGun);
    start(SelectWeapon(weapon(first).haveWeapon ? first : emptyHands));
    UpdateTotalWeapons();
}

void PlayerWeapons::onFrame()
{
    dropOnDeath();
    keepSoundsInTime();
}

void PlayerWeapons::UpdateTotalWeapons()
{
    totalWeapons = 0;
    for (int slot = 1; slot < std::ssize(weaponOrder); ++slot)
        totalWeapons += weapon(slot).haveWeapon && weapon(slot).addsToTotalWeaps;
}

Routine PlayerWeapons::SelectWeapon(int index)
{
    constexpr float loweringTime = 0.2f;
    dropWeapon = false;
    if (index != emptyHands)
        weapon(emptyHands).haveWeapon = false;
    rig.player->zoomed = false;
    // This must come before `show`, while `current()` is still the weapon whose reload is to end.
    current().magazine.stop();
    switchTime = Time::now() - Time::delta();

    if (!sceneIsSettling()) {
        Audio::playAt(changesnd, rig.camera->position());
        Clips::replay(*rig.cameraClips, Clips::CameraSwitch);
        rig.sights->switchMove = current().isMelee() ? -1.2f : Carry::lowered;
        co_await Wait::seconds(loweringTime);
        rig.sights->switchMove = 0;
    }
    show(index);
}

void PlayerWeapons::show(int slot)
{
    for (int other = 0; other < std::ssize(weaponOrder); ++other) {
        if (other != slot) {
            weaponOrder[other]->setLocalPosition(Vec3(0));
            weaponOrder[other]->setActive(false);
        }
    }
    currentWeapon = slot;
    Object& shown = *weaponOrder.at(slot);
    shown.setActive(true);
    // It comes up from below the view.
    const Vec3 place = shown.localPosition();
    // A weapon put away at 0 starts 0.3 below it, and `Ironsights` eases it up from there.
    shown.setLocalPosition({place.x, 2 * place.y - 0.3f, place.z});
    current().carry.reset();
    rig.sights->gun = current();
}

void PlayerWeapons::dropOnDeath()
{
    // A death during a switch or a shot is dealt with once that is over; `deadDropped` lets it
    // happen once.
    if (deadDropped || profile().blood > 0 || sceneIsSettling() || switching() || current().shooting())
        return;
    current().droppable = deadDropped = true;
    DropIndicatedWeapon(currentWeapon);
}

void PlayerWeapons::DropIndicatedWeapon(int slot)
{
    weapon(slot).haveWeapon = false;
    // The backup weapon counts as droppable here after a death alone.
    const bool holdsDroppable = currentWeapon != emptyHands && (currentWeapon != backupWeapon || deadDropped);
    dropWeapon = dropWeapon || holdsDroppable;
    UpdateTotalWeapons();
    // Losing the last droppable weapon brings up the backup, if it is held and the player lives,
    // or else empty hands.
    if (deadDropped)
        start(SelectWeapon(emptyHands));
    else if (totalWeapons == 0 && holdsDroppable)
        start(SelectWeapon(weapon(backupWeapon).haveWeapon && profile().blood > 1 ? backupWeapon : emptyHands));
}

void PlayerWeapons::keepSoundsInTime()
{
    if (Time::scale() > 0) {
        // `audioPaused` marks a sound that this method paused, so a silent source is not started
        // when time resumes.
        if (std::exchange(audioPaused, false))
            otherfx->play();
        firefx->pitch = otherfx->pitch = Time::scale();
    } else if (!audioPaused && otherfx->playing()) {
        otherfx->pause();
        audioPaused = true;
    }
}

} // namespace kf
