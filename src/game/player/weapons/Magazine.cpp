/*
 * Fills the clip from a spare one, when it runs empty or on request. Both ways start the `Reload`
 * routine under one name, by which `stop` can cancel it during its wait. `Ironsights::reloading`
 * is the shared mark of a reload under way: it bars a second reload, firing and aiming.
 */
#include "game/player/weapons/Magazine.h"

#include "engine/scene/Time.h"
#include "game/core/catalog/WeaponR.h"
#include "game/player/Clips.h"
#include "game/player/body/FPSPlayer.h"
#include "game/player/controls/FireBtnClick.h"
#include "game/player/movement/FPSRigidBodyWalker.h"
#include "game/player/weapons/Ironsights.h"
#include "game/player/weapons/PlayerWeapons.h"
#include "game/player/weapons/WeaponBehavior.h"
#include "game/ui/match/PlayUI.h"

namespace kf {

namespace {

constexpr std::string_view routineName = "Reload";

std::string_view cameraClipFor(const WeaponBehavior& gun)
{
    if (gun.carry.PistolSprintAnim)
        return Clips::CameraReloadPistol;
    return gun.kind() == GUNS::AS50 || gun.kind() == GUNS::M400 ? Clips::CameraReloadAK47 : Clips::CameraReloadMP5;
}

} // namespace

void Magazine::reloadIfEmpty()
{
    if (gun.bulletsLeft() <= 0 && mayReload() && gun.carry.canShoot && gun.ready())
        gun.start(routineName, Reload());
}

void Magazine::reloadIfAsked()
{
    bool& request = PlayUI::playUIScript->bReload;
    // A refused request stays set and is tried again at the next call, for instance once the fire
    // button is let go.
    if (!request || !mayReload() || gun.bulletsLeft() >= gun.weapon().bulletsPerClip || FireBtnClick::bPressedFireBtn)
        return;
    request = false;
    gun.start(routineName, Reload());
}

bool Magazine::mayReload() const
{
    return !rig.sights->reloading && gun.ammo() >= 1 && !gun.shooting();
}

Routine Magazine::Reload()
{
    if (gun.isGrenade()) {
        if (PlayUI::playUIScript->bSight)
            gun.leaveScope();
        // A grenade is replaced at once, with no wait to interrupt.
        refill();
    } else if (!PlayerWeapons::sceneIsSettling()) {
        gun.leaveScope();
        // Asked for on a ladder, it is answered by nothing.
        if (rig.walker->gunLowered())
            co_return;
        rig.player->zoomed = false;
        showReload();
        rig.sights->reloading = true;
        reloadStartTime = Time::now();
        // The spare clip is spent after this wait, so a reload stopped during it costs nothing.
        co_await Wait::seconds(reloadTime);
        rig.sights->reloading = false;
        refill();
    }
}

void Magazine::showReload()
{
    rig.holder->otherfx->play(reloadSnd);
    Clips::replay(*rig.cameraClips, cameraClipFor(gun));
    Clips::replay(gun.modelClips(), Clips::Reload, reloadAnimSpeed);
}

void Magazine::refill()
{
    // With 3 spare clips and 12 of 30 bullets left, this leaves 2 and 30.
    gun.setAmmo(gun.ammo() - 1);
    gun.setBulletsLeft(gun.weapon().bulletsPerClip);
    PlayUI::playUIScript->updatePlayData();
}

void Magazine::interrupt()
{
    if (!rig.sights->reloading)
        return;
    // By default the halfway point is 0.875 seconds.
    const bool mostlyDone = Time::now() > reloadStartTime + reloadTime / 2;
    // The routine is cancelled before the refill below, or it would wake later and spend a second
    // clip.
    stop();
    // The camera's other sways, such as a landing's, play on.
    for (const std::string_view clip : {Clips::CameraReloadMP5, Clips::CameraReloadAK47, Clips::CameraReloadPistol,
                                        Clips::CameraReloadSingle, Clips::CameraSwitch})
        Clips::skipToEnd(*rig.cameraClips, clip);
    if (mostlyDone) {
        refill();
    } else {
        rig.holder->otherfx->stopPlaying();
        // A negative speed plays the clip backwards, at 1.725 by default.
        gun.modelClips().state(Clips::Reload).speed = -1.5f * reloadAnimSpeed;
        gun.modelClips().crossFade(Clips::Reload, Clips::fadeTime);
    }
}

void Magazine::stop()
{
    gun.stop(routineName);
    rig.sights->reloading = false;
}

} // namespace kf
