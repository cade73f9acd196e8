/*
 * Runs one weapon and its parts, among them the magazine, carry, muzzle and ballistics. Frames
 * read the trigger and fade the muzzle, while physics steps handle reloads, the carrying pose and
 * barrel smoke. `Fire` is the gate for a shot; past it, a weapon swings, throws or shoots. Bullets
 * and spare clips live in the record that `GameR::weaponManager` keeps for the weapon's kind, and
 * the time of the last shot paces the next.
 */
#include "game/player/weapons/WeaponBehavior.h"

#include "engine/math/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "game/core/GamePlayR.h"
#include "game/core/GameR.h"
#include "game/core/GameResR.h"
#include "game/core/PlayerR.h"
#include "game/core/catalog/WeaponManagerR.h"
#include "game/player/Clips.h"
#include "game/player/body/FPSPlayer.h"
#include "game/player/controls/FireBtnClick.h"
#include "game/player/movement/FPSRigidBodyWalker.h"
#include "game/player/weapons/Ironsights.h"
#include "game/player/weapons/PlayerWeapons.h"
#include "game/ui/match/PlayUI.h"

#include <algorithm>

namespace kf {

namespace {
constexpr std::string_view reopenScope = "HideWp";
}

WeaponR& WeaponBehavior::weapon() const
{
    return GameR::weaponManager->weapon(kind());
}

ClipPlayer& WeaponBehavior::modelClips() const
{
    return *weaponMesh->get<ClipPlayer>();
}

int WeaponBehavior::bulletsLeft() const
{
    return weapon().bullets;
}

void WeaponBehavior::setBulletsLeft(int bullets)
{
    weapon().bullets = bullets;
}

int WeaponBehavior::ammo() const
{
    return weapon().clips;
}

void WeaponBehavior::setAmmo(int clips)
{
    weapon().clips = clips;
}

void WeaponBehavior::SetAmmo()
{
    setAmmo(weapon().clips);
}

float WeaponBehavior::sinceShot() const
{
    return Time::now() - shootStartTime;
}

bool WeaponBehavior::shooting() const
{
    // `FRATES` is used as the seconds between shots: at 0.1, a shot 0.05 seconds ago still counts.
    return !unarmed && sinceShot() < weapon().FRATES;
}

bool WeaponBehavior::ready() const
{
    // Two waits must both be over: the holder's switch and this weapon's own `readyTime`.
    return !rig.holder->switching() && Time::now() > startTime + readyTime;
}

void WeaponBehavior::onCreate()
{
    canZoom = canZoom && !unarmed && !isMelee();
    if (furnish)
        furnish(*this);
}

void WeaponBehavior::onEnable()
{
    if (unarmed)
        return;
    if (bulletsLeft() <= 0)
        setBulletsLeft(weapon().bulletsPerClip);
    muzzle.putOut();
    // In a scene's first seconds, or outside a switch, the weapon appears without its sound and
    // readying clip.
    if (!PlayerWeapons::sceneIsSettling() && rig.holder->switching())
        makeReady();
    PlayUI::playUIScript->updatePlayData();
}

void WeaponBehavior::onStart()
{
    if (unarmed)
        return;
    // Stored counts are brought into range: with clips of 30, 45 bullets become 30 and -1 becomes
    // 0.
    setBulletsLeft(std::clamp(bulletsLeft(), 0, weapon().bulletsPerClip));
    setAmmo(std::clamp(ammo(), 0, maxAmmo));
}

void WeaponBehavior::makeReady()
{
    magazine.stop();
    rig.holder->otherfx->play(readySnd);
    startTime = Time::now() - Time::delta();
    Clips::replay(modelClips(), Clips::Ready, readyAnimSpeed);
}

void WeaponBehavior::onFrame()
{
    if (unarmed || Time::scale() <= 0)
        return;
    if (profile().blood <= 0)
        return;
    muzzle.fade();
    if (fireModeSelectable && Input::pressed(rig.player->keys.fireMode)) {
        semiAuto = !semiAuto;
        rig.holder->otherfx->play(noammoSnd);
    }
    // While the button stays down, `semiState` holds back a second semi-automatic shot and
    // `clicked` a second click; letting go clears both.
    if (FireBtnClick::bPressedFireBtn)
        pullTrigger();
    else
        semiState = clicked = false;
}

void WeaponBehavior::onStep()
{
    if (unarmed || profile().blood < 1)
        return;
    // An empty clip starts its reload by the pose of the last step, before a ladder can cut it short.
    magazine.reloadIfEmpty();
    carry.step();
    magazine.reloadIfAsked();
    muzzle.stepBarrelSmoke();
}

void WeaponBehavior::pullTrigger()
{
    // With a spare clip left there is no click, since `reloadIfEmpty` is there to fill the clip.
    if (bulletsLeft() <= 0 && ammo() <= 0 && carry.canShoot && profile().blood >= 1)
        dryClick();
    Fire();
    // Set after `Fire`, which would refuse even the first semi-automatic shot if it were already
    // true.
    semiState = true;
}

void WeaponBehavior::dryClick()
{
    if (!std::exchange(clicked, true))
        rig.holder->otherfx->play(noammoSnd);
}

void WeaponBehavior::Fire()
{
    if (bulletsLeft() < 1 || (semiAuto && semiState) || shooting() || rig.sights->reloading || !carry.recovered()
        || !ready())
        return;
    if (rig.walker->water.holdingBreath && !fireableUnderwater) {
        dryClick();
        return;
    }
    // Counted first, because the shot may end the match and with it the reckoning of accuracy.
    ++profile().shootCount;
    // The shot cuts off whatever the second source still plays: making ready, the end of a reload.
    AudioSource& second = *rig.holder->otherfx;
    second.stopPlaying();
    second.clip = {};
    // A little early, so that an interval of a whole number of frames never waits one frame more.
    shootStartTime = Time::now() - Time::delta() / 20;
    // A swing spends no bullet, yet the test above still asks for one in the clip.
    if (isMelee()) {
        start(swing());
        return;
    }
    FireOneShot();
    if (!isGrenade()) {
        MuzzFlash();
        start(SpawnShell());
    }
}

void WeaponBehavior::FireOneShot()
{
    if (PlayUI::playUIScript->bSight)
        PlayUI::playUIScript->ShowWpFromSniper();
    playFireSound();
    ballistics.shoot();
    // A grenade's clips are played by its own routine, which also makes the grenade.
    if (isGrenade())
        start(BomeToReady());
    else
        Clips::replay(modelClips(), Clips::Fire, fireAnimSpeed);
    WeaponKick();
    setBulletsLeft(bulletsLeft() - 1);
    PlayUI::playUIScript->updatePlayData();
}

void WeaponBehavior::playFireSound()
{
    AudioSource& source = *rig.holder->firefx;
    // Slowed time lowers the pitch too: at half speed it is 0.48 to 0.5.
    source.pitch = Random::real(0.96f, 1) * Time::scale();
    source.playOneShot(fireSnd, 0.9f);
}

Routine WeaponBehavior::swing()
{
    swingSide = !swingSide;
    playFireSound();
    Clips::replay(modelClips(), swingSide ? Clips::MeleeSwingLeft : Clips::MeleeSwingRight, fireAnimSpeed);
    Clips::replay(*rig.cameraClips, swingSide ? Clips::CameraMeleeSwingLeft : Clips::CameraMeleeSwingRight);
    // The blow is struck after this delay rather than with the press of the button.
    co_await Wait::seconds(meleeSwingDelay);
    ballistics.strike();
}

Routine WeaponBehavior::BomeToReady()
{
    constexpr float throwAnimSpeed = 1.7f, windUpTime = 1, followThroughTime = 0.35f;
    constexpr float throwForce = 2000;
    Clips::replay(modelClips(), Clips::Fire, throwAnimSpeed);
    co_await Wait::seconds(windUpTime);
    // The place and the aim are taken after the wind-up, so the throw follows where the player
    // looks by then.
    Object& grenade = GamePlayR::gameRes->bombalone.instantiate(muzzle.point->position(), Quat(1, 0, 0, 0));
    grenade.get<RigidBody>()->addForce(rig.camera->forward() * throwForce);
    co_await Wait::seconds(followThroughTime);
    Clips::replay(modelClips(), Clips::Ready, 1, 0.1f);
}

void WeaponBehavior::HideWp()
{
    PlayUI::playUIScript->HideWp();
}

void WeaponBehavior::ShowWp()
{
    PlayUI::playUIScript->ShowWp();
    // Named so that `leaveScope` can cancel it; otherwise a reload begun within the second would
    // have the scope come back in its midst.
    after(reopenScope, 1, [this] { HideWp(); });
}

void WeaponBehavior::leaveScope()
{
    cancel(reopenScope);
    PlayUI::playUIScript->ShowWp();
}

} // namespace kf
