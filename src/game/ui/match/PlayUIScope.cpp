/*
 * Puts the sniper scope on and off, and drops it briefly for each shot. What the player sees
 * changes in `setScope`, while `bShooting` marks the time from a shot until the scope is back. The
 * delayed steps share one routine name, so that `ShowWp` can cancel them together.
 */
#include "game/ui/match/PlayUI.h"

#include "engine/widgets/Slider.h"
#include "game/core/GamePlayR.h"
#include "game/core/GameR.h"
#include "game/core/PlayerR.h"
#include "game/core/catalog/WeaponManagerR.h"
#include "game/core/sound/GameSoundResPlayR.h"
#include "game/player/weapons/WeaponBehavior.h"
#include "game/ui/framework/BtnClick.h"

namespace kf {

namespace {
constexpr std::string_view scopeRoutines = "scope";
/// Degrees: how far the slider widens the scope's narrowest view, and the view outside the scope.
constexpr float zoomRange = 37;
constexpr float unscopedFov = 60;
constexpr float dropDelay = 0.01f;
} // namespace

void PlayUI::toggleScope()
{
    BtnClick::enableClick = false;
    GamePlayR::gameSoundResPlay->SwitchShotSound();
    // The scope is about to return by itself, so a tap during a shot is ignored.
    if (bShooting)
        return;
    bZoom = true;
    if (bSight)
        ShowWp();
    else
        HideWp();
}

void PlayUI::HideWp()
{
    if (!bSight && WeaponManagerR::isSniper(profile().curSelectedGun))
        setScope(true);
}

void PlayUI::ShowWp()
{
    // A return still pending would otherwise put the scope back on, perhaps over another gun.
    stop(scopeRoutines);
    ShowWpDeleay();
}

void PlayUI::ShowWpDeleay()
{
    setScope(false);
    bShooting = false;
}

void PlayUI::ShowWpFromSniper()
{
    if (!bSight)
        return;
    bShooting = true;
    start(scopeRoutines, setScopeAfter(dropDelay, false));
    // Both waits count from the shot, not from each other: with `FRATES` at 1.5 the scope drops
    // after 0.01 seconds and returns 1.5 seconds after the shot.
    start(scopeRoutines, setScopeAfter(GameR::weaponManager->GetCurSelectWeapon().FRATES, true));
}

Routine PlayUI::setScopeAfter(float seconds, bool on)
{
    co_await Wait::seconds(seconds);
    setScope(on);
    bShooting = !on;
}

void PlayUI::setScope(bool on)
{
    bSight = on;
    cameraFovS->object().setActive(on);
    slight->setActive(on);
    WeaponBehavior& weapon = weaponInHand();
    if (weapon.weaponMesh)
        weapon.weaponMesh->setActive(!on);
    if (on)
        DoCameraFovS();
    else
        weapon.zoomFOV = unscopedFov;
}

void PlayUI::DoCameraFovS()
{
    // The slider at 0 gives `fovmin`, the strongest zoom; at 0.5 it adds 18.5 degrees.
    weaponInHand().zoomFOV = cameraFovS->value() * zoomRange + GameR::fovmin;
}

} // namespace kf
