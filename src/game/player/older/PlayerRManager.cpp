/*
 * Runs the older player's fight: shots, grenades, knife, reloading, the sight and damage. A shot
 * passes the checks in `shoot`, then either pulls a grenade's pin or casts a ray from the screen's
 * aiming point and acts on what it hits. `enableShoot` is the gate they share: reloading, a pulled
 * pin and a lowered sight close it, and `SetShoot` sets it again. `SetShoot` also completes a
 * reload and puts back a sight that was lowered for the moment, so both stay pending until it is
 * called.
 */
#include "game/player/older/PlayerRManager.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "game/core/GamePlayR.h"
#include "game/core/GameR.h"
#include "game/core/GameResR.h"
#include "game/core/Messages.h"
#include "game/core/PlayerR.h"
#include "game/core/Tags.h"
#include "game/core/catalog/PropManagerR.h"
#include "game/core/catalog/WeaponManagerR.h"
#include "game/core/loading/SceneHelpers.h"
#include "game/core/sound/GameSoundResPlayR.h"
#include "game/core/text/GameStringR.h"
#include "game/player/controls/ArmR.h"
#include "game/player/effects/EffectsManagerR.h"
#include "game/player/weapons/Ballistics.h"
#include "game/ui/framework/ShowMessage.h"
#include "game/ui/match/OverUI.h"
#include "game/ui/match/PlayUI.h"

#include <limits>

namespace kf {

namespace {

WeaponR& weapon()
{
    return GameR::weaponManager->GetCurSelectWeapon();
}

bool holdsGrenade()
{
    return profile().curSelectedGun == GUNS::BOMB;
}

bool isFlesh(const Hit& hit)
{
    const std::string& tag = hit.collider->object().tag();
    return tag == Tags::GangsterHead || tag == Tags::GangsterBody;
}

/// Always true: the shot has to wait.
bool complain(std::string_view message)
{
    GamePlayR::gameSoundResPlay->DryFire();
    ShowMessage::msg->showMsg(message);
    return true;
}

} // namespace

PlayerRManager::PlayerRManager()
{
    listen(Messages::setShoot, [this](bool b) { setShoot(b); });
    listen(Messages::ApplyDamage, [this](float value) { ApplyDamage(value); });
}

bool PlayerRManager::isJuji()
{
    return WeaponManagerR::isJuji(profile().curSelectedGun);
}

bool PlayerRManager::isKnife()
{
    return WeaponManagerR::isKnife(profile().curSelectedGun);
}

void PlayerRManager::onStart()
{
    Log::info("cur select gun:{}", int(profile().curSelectedGun));
    if (!shootPos)
        shootPos = Object::findNamed("shootPos");
    // A child of `shootPos`, so the flash follows the muzzle. It stays off until `fireBullet`
    // plays it.
    fireEffect = GamePlayR::gameRes->fireEffect.instantiate(shootPos->position(), shootPos->rotation(), shootPos)
                     .get<ParticleSystem>();
    fireEffect->stopEmitting();
    if (const Ref<Camera> camera = gunObject->parent()->get<Camera>())
        camera->farClip = 1000;
}

void PlayerRManager::InitPlayer(Quat rotation)
{
    playerController->setRotation(rotation);
    // Until this call `update` does nothing, because the legs have no controller.
    attach(playerController, gunObject);
    profile().playerController = playerController;
    profile().SetPlayerManager(this);
    if (!sightObject)
        sightObject = Object::findWithTag(Tags::Sight);
    if (!armObj)
        armObj = Object::findWithTag(Tags::Arms);
    sightObject->setActive(false);
    armObj->setActive(true);
    // Shooting stays barred until `SetShoot` allows it or the sight is raised.
    enableShoot = bSight = false;

    object().broadcast(Messages::draw);
    if (!object().broadcast(Messages::BoltpullSound))
        object().reportNoReceiver(Messages::BoltpullSound.name);
    PlayUI::playUIScript->updatePlayData();
}

void PlayerRManager::onFrame()
{
    if (GameR::playing())
        update();
}

void PlayerRManager::shoot()
{
    // The order matters: `ReloadGun` may start a reload or show a message, so it is not asked
    // while shooting is barred. It answers true when the shot has to wait, as with an empty clip.
    if (!enableShoot || ReloadGun(false) || Time::now() - beginShootTime < weapon().shootingInterval)
        return;
    // `ReloadGun` measures its pause from this time too.
    beginShootTime = Time::now();
    object().send(Messages::ShootSound);
    ++profile().shootCount;
    // Held at 0, because the grenade and the knife shoot with none, and a stored count below 0 is no count.
    weapon().setBullets(std::max(weapon().bullets - 1, 0));
    if (holdsGrenade())
        pullPin();
    else
        fireBullet();
}

void PlayerRManager::pullPin()
{
    // While the last grenade is cooling, nothing is thrown and none is used up.
    if (Time::now() - PlayUI::gStartCoolTime < PlayUI::gCoolTime) {
        ShowMessage::msg->showMsg(GameStringR::gCooling);
        return;
    }
    PlayUI::gStartCoolTime = Time::now();
    // The grenade leaves the hand later than the pin is pulled, but its count drops at once.
    // Shooting is closed meanwhile.
    after(1, [this] { ThrowBomb(); });
    enableShoot = false;
    PropR& grenades = GameR::propManager->getCurSelectedGrenades();
    grenades.setCount(grenades.count - 1);
    object().broadcast(Messages::shoot1);
}

void PlayerRManager::ThrowBomb()
{
    constexpr float throwForce = 2500;
    // Thrown along the body's heading, not along the ray that bullets follow.
    bomb.instantiate(shootPos->position(), Quat(1, 0, 0, 0))
        .get<RigidBody>()
        ->addForce(playerController->forward() * throwForce);
}

void PlayerRManager::fireBullet()
{
    // With the sight up the gun is hidden, so there is no muzzle to flash.
    if (!bSight)
        fireEffect->play();
    if (const auto hit = castShot()) {
        if (isFlesh(*hit))
            wound(*hit);
        else if (hit->collider->object().tag() == Tags::Medical)
            Ballistics::takeMedicalKit(hit->collider->object());
        else
            GamePlayR::effectsManager->PlayHitWallEffect(hit->point);
    }
    // A miss ends the shot in the same way as a hit.
    finishShot();
}

void PlayerRManager::DoKnifeShoot()
{
    constexpr float reach = 2;
    const auto hit = castShot();
    // The ray itself has no limit, so the reach is checked afterwards, from the controller to the
    // struck object's position rather than to the point of the hit. Flesh at 3 m counts as a miss
    // and gives the empty sound.
    const bool stabbed =
        hit && isFlesh(*hit)
        && ToolsR::Distance2Pos(hit->collider->object().position(), controller->object().position()) <= reach;
    if (stabbed)
        wound(*hit);
    object().send(stabbed ? Messages::ShootSound : Messages::ShootEmptySound);
    finishShot();
}

std::optional<Hit> PlayerRManager::castShot() const
{
    const Camera& camera = *Camera::main();
    const ArmR& arm = *GamePlayR::arm;
    // Whatever the camera draws, a shot reaches as far as the map goes.
    constexpr float unlimited = std::numeric_limits<float>::infinity();
    // The sight and the crosshair have separate aiming points on the screen.
    return Physics::raycast(camera.screenPointToRay(bSight ? arm.armSightVec3 : arm.armVec3), unlimited, layerMask);
}

void PlayerRManager::wound(const Hit& hit)
{
    GamePlayR::effectsManager->PlayBloodOutEffect(hit.point);
    Object& struck = hit.collider->object();
    // Sent upwards because the collider may belong to a part of the body while the receiver sits
    // above it. The flag tells a hit on the head.
    struck.sendUpwards(Messages::ApplyHit, struck.tag() == Tags::GangsterHead);
    ++profile().shoothited;
}

void PlayerRManager::finishShot()
{
    // Lowering the sight shows the gun again, so this comes before the gun gets its message.
    DoTmpNoSight(true);
    gunObject->send(Messages::shoot1);
}

// Tells whether a shot has to wait, and starts a reload if one is due. With `qz` anything short of
// a full clip is reloaded, without it only an empty one: at 12 of 30 bullets, `ReloadGun(false)`
// lets the shot go and `ReloadGun(true)` reloads.
bool PlayerRManager::ReloadGun(bool qz)
{
    constexpr float pauseAfterShot = 0.5f;
    if (isKnife())
        return false;
    // A reload under way must not start again, or its sounds and messages would repeat.
    if (bReload)
        return true;
    // Grenades have no clip to change; they only run out.
    if (holdsGrenade())
        return GameR::propManager->getCurSelectedGrenadesCount() <= 0 && complain(GameStringR::noBombs);
    if (weapon().bullets >= (qz ? weapon().bulletsPerClip : 1))
        return false;
    if (weapon().clips <= 0)
        return complain(GameStringR::noBullets);
    // Within 0.5 s of the last shot the answer is still to wait, but the reload is left to a later
    // call.
    if (Time::now() - beginShootTime > pauseAfterShot) {
        DoTmpNoSight(true);
        // The ammunition changes only in `SetShoot`, when the reload ends.
        bReload = true;
        enableShoot = false;
        object().broadcast(Messages::reload);
        object().broadcast(Messages::ClipSound);
    }
    return true;
}

void PlayerRManager::SetShoot(bool b)
{
    enableShoot = b;
    // `setSight(true)` also opens shooting, so a restored sight overrides a false `b`.
    if (std::exchange(bTmpSight, false))
        setSight(true);
    if (std::exchange(bReload, false)) {
        // Bullets left in the old clip are lost: 12 of 30 with 3 clips become 30 with 2.
        weapon().setBullets(weapon().bulletsPerClip);
        weapon().setClips(weapon().clips - 1);
    }
}

void PlayerRManager::DoSniper()
{
    GamePlayR::gameSoundResPlay->SwitchShotSound();
    // Ignored while the sight is down only for the moment, since `SetShoot` will raise it again.
    if (isJuji() && !bTmpSight)
        setSight(!bSight);
}

// Lowers the sight for a shot or a reload. With `restore` the next `SetShoot` raises it again,
// otherwise it stays down.
void PlayerRManager::DoTmpNoSight(bool restore)
{
    if (!isJuji())
        return;
    // If the sight is already down, `bTmpSight` is left alone, so a reload right after a shot does
    // not forget to restore it.
    if (bSight) {
        setSight(false);
        bTmpSight = restore;
    }
    enableShoot = false;
}

void PlayerRManager::setSight(bool on)
{
    constexpr float normalFov = 60;
    bSight = on;
    Camera& camera = *Camera::main();
    camera.object().setRotation(Object::findNamed(on ? "CameraSight" : "CameraMain")->rotation());
    camera.fieldOfView = on ? GameR::fov : normalFov;
    // The sight replaces the gun and arms on screen, so they are shown in turn.
    sightObject->setActive(on);
    gunObject->setActive(!on);
    armObj->setActive(!on);
    // Raising the sight opens shooting; lowering it leaves the gate as it was.
    enableShoot = enableShoot || on;
}

void PlayerRManager::ApplyDamage(float value)
{
    // Once the match is no longer being played, damage neither takes blood nor ends it again.
    if (!GameR::playing())
        return;
    if (profile().ReduceBlood(value) <= 0) {
        // Held at 0 before the display is refreshed, so an excess of damage never shows as
        // negative blood.
        profile().setBlood(0);
        OverUI::EndMatch(false, 0);
    }
    PlayUI::playUIScript->updatePlayData();
}

} // namespace kf
