/*
 * Plays a match by working out, once a frame, what the fingers should do. act looks for a target,
 * then aims, shoots, moves and sees to health and guns, passing its wishes to the one Fingers
 * object. What it saw is kept for later: shoot goes by lastTarget, the next frame's aim by
 * lastTarget and lastAim, and a sniper's patience by lastSightingTime.
 */
#include "playtest/Bot.h"

#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "game/core/GameManagerR.h"
#include "game/core/GamePlayR.h"
#include "game/core/GameR.h"
#include "game/core/PlayerR.h"
#include "game/core/Tags.h"
#include "game/core/campaign/ModeManagerR.h"
#include "game/core/catalog/PropManagerR.h"
#include "game/core/catalog/WeaponManagerR.h"
#include "game/enemies/objectives/Hostage.h"
#include "game/enemies/zombie/ZombieQ.h"
#include "game/player/camera/CameraKick.h"
#include "game/player/camera/SmoothMouseLook.h"
#include "game/player/controls/MoveR.h"
#include "game/player/weapons/PlayerWeapons.h"
#include "game/player/weapons/WeaponBehavior.h"

namespace kf::playtest {

namespace {

/// The share of the aiming error that one frame's drag takes out, and the most that it turns, in degrees.
constexpr float aimGain = 0.3f;
constexpr float fastestTurn = 10;
constexpr float lowBlood = 55;
/// Zombies nearer than this are shot at on the retreat.
constexpr float safeDistance = 6;
constexpr float hostageDistance = 1.5f;
/// A sniper waits this long for a gangster to show before he leaves his spot.
constexpr float sniperPatience = 5;

// Gives yaw in x, from +z toward +x, and height above the horizon in y: (1, 0, 1) gives (45, 0)
// and (0, 1, 1) gives (0, 45).
Vec2 anglesOf(Vec3 direction)
{
    return {degrees(std::atan2(direction.x, direction.z)), degrees(std::asin(normalized(direction).y))};
}

// Yaw takes the short way round, so from 170 to -170 is 20 and not -340. Pitch never wraps and is
// simply subtracted.
Vec2 turnBetween(Vec2 from, Vec2 to)
{
    return {deltaAngle(from.x, to.x), to.y - from.y};
}

const PlayerWeapons& holder()
{
    return *CameraKick::ofMainCamera().weaponObj->get<PlayerWeapons>();
}

/// Damage a second, or 0 with nothing left to fire.
float firepower(const WeaponR& gun)
{
    return gun.bullets + gun.clips > 0 ? gun.attackPower() / gun.FRATES : 0;
}

const WeaponR& spareGun()
{
    const PlayerR& player = profile();
    // A grenade in hand counts as the main gun, so the spare is then the sub gun.
    const bool holdsMain = player.curSelectedGun == player.curSelectedMainGun || player.curSelectedGun == GUNS::BOMB;
    return GameR::weaponManager->weapon(holdsMain ? player.curSelectedSubGun : player.curSelectedMainGun);
}

template <class Filter>
Ref<Object> nearest(std::string_view tag, Filter wanted)
{
    Ref<Object> best;
    for (const Ref<Object>& object : Object::findAllWithTag(tag)) {
        if (wanted(*object) && (!best || Legs::distanceTo(object->position()) < Legs::distanceTo(best->position())))
            best = object;
    }
    return best;
}

} // namespace

void Bot::act()
{
    fingers.beginFrame();
    if (!GameR::playing() || GameR::gameManager->bGameOver)
        return fingers.liftAll();

    const std::optional<Sighting> target = eyes.findTarget(profile().blood <= lowBlood);
    if (target) {
        // lastTarget is still the previous frame's box here. Set any earlier, it would make a new
        // target look like a tracked one.
        aimAt(target->point, target->box == lastTarget);
        lastSightingTime = Time::sinceSceneLoad();
    }
    lastTarget = target ? target->box : nullptr;
    shoot();
    move(target);
    lookAfterKit(bool(target));
}

// Takes out a share of the error and adds in full what the target itself moved since the last
// frame, or the view would trail behind a runner. An error of 20 degrees with a drift of 1 turns
// 20 * 0.3 + 1 = 7; an error of 40 would turn 12 and is cut to 10. Without tracking, lastAim
// belongs to something else and gives no drift.
void Bot::aimAt(Vec3 point, bool tracking)
{
    const Vec2 aim = anglesOf(point - Eyes::position());
    const Vec2 view = anglesOf(SmoothMouseLook::smoothMouseLook->object().forward());
    const Vec2 drift = tracking ? turnBetween(lastAim, aim) : Vec2(0);
    lastAim = aim;
    fingers.turnView(glm::clamp(turnBetween(view, aim) * aimGain + drift, -fastestTurn, fastestTurn));
}

void Bot::shoot()
{
    // A semi-automatic wants a fresh press for each shot, so a finger that is firing lets go for
    // this frame and may press again in the next.
    const bool mustLetGo = holder().current().semiAuto && fingers.firing();
    fingers.holdFire(!mustLetGo && lastTarget && Eyes::onTarget());
}

void Bot::move(const std::optional<Sighting>& target)
{
    if (!GamePlayR::move->mayWalk())
        return;
    // Zombies share the gangsters' tag and are told apart by their component.
    const Ref<Object> zombie = nearest(Tags::Gangsters, [](Object& enemy) { return bool(enemy.get<ZombieQ>()); });
    if (target && zombie && Legs::distanceTo(zombie->position()) < safeDistance)
        return legs.retreat(fingers, zombie->position());

    const std::optional<Vec3> goal = target ? std::nullopt : errand();
    if (!goal)
        return legs.stand(fingers);
    const Vec3 heading = legs.walk(fingers, *goal);
    aimAt(Eyes::position() + heading, false);
}

// Where to walk with no target in sight, or nothing to stay put. An unrescued hostage comes before
// any enemy, and the bot stays beside him once he is near.
std::optional<Vec3> Bot::errand() const
{
    if (GameR::modeManager->curMode == GameMode::SniperMode
        && Time::sinceSceneLoad() - lastSightingTime < sniperPatience)
        return std::nullopt;
    if (const Ref<Object> captive = nearest(Tags::Hostage, [](Object& man) { return !man.get<Hostage>()->bRescued; })) {
        const bool there = Legs::distanceTo(captive->position()) < hostageDistance;
        return there ? std::nullopt : std::optional(captive->position());
    }
    const Ref<Object> enemy = nearest(Tags::Gangsters, [](Object&) { return true; });
    return enemy ? std::optional(enemy->position()) : std::nullopt;
}

void Bot::lookAfterKit(bool fighting)
{
    if (profile().blood <= lowBlood && GameR::propManager->getMedical().count > 0)
        fingers.tap("MedicalBtn");
    else if (holder().current().ready())
        lookAfterGun(fighting);
}

void Bot::lookAfterGun(bool fighting)
{
    const WeaponR& gun = GameR::weaponManager->GetCurSelectWeapon();
    const bool empty = firepower(gun) == 0;
    // A grenade is always put away, but a stronger spare waits until the fight is over or this gun
    // is empty. An empty gun gets a clip if the coins suffice. A reload comes below a quarter: of
    // 30 rounds, 7 * 4 = 28 is low enough and 8 * 4 = 32 is not.
    if (holder().current().isGrenade() || (firepower(spareGun()) > firepower(gun) && (empty || !fighting)))
        fingers.tap("SwitchBtn");
    else if (empty)
        fingers.tap(profile().getCoins() >= gun.clipPrice ? "ClipCount" : "SwitchBtn");
    else if (!fighting && gun.clips > 0 && gun.bullets * 4 < gun.bulletsPerClip)
        fingers.tap("ReloadBtn");
}

} // namespace kf::playtest
