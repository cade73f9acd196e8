/*
 * Drives a gunman from his late frame, where UpdateRole() is called, through steps that search,
 * fight and reload. Sight takes him from the search to the fight by way of engage(), and losing
 * sight takes him back. Each shot drains bulletsPerClip; when it is empty he enters Reload, and
 * the ReloadComplete message refills it and returns him to Fighting.
 */
#include "game/enemies/older/GangsterQ.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "game/core/GameManagerR.h"
#include "game/core/GameR.h"
#include "game/core/campaign/ModeManagerR.h"

namespace kf {

namespace {

struct ClipPair {
    RoleAnim list;
    std::string_view ak47;
    // Defaults to the first name, so a clip that serves both rifles, such as a death, is written
    // once.
    std::string_view m4 = ak47;
};

constexpr ClipPair clipSets[] = {
    {RoleAnim::DieAnim, "death1"},
    {RoleAnim::DieAnim, "death2"},
    {RoleAnim::DieAnim, "death3"},
    {RoleAnim::DieAnim, "death_crouch"},
    {RoleAnim::IdleAnim, "idle", "idle_m"},
    {RoleAnim::IdleAnim, "crouch_idle", "crouch_idle_m"},
    {RoleAnim::RunAnim, "run", "run_m"},
    {RoleAnim::WalkAnim, "walk", "walk_m"},
    {RoleAnim::ReloadAnim, "run_reload", "run_reload_m"},
    {RoleAnim::ReloadAnim, "crouch_reload", "crouch_reload_m"},
    {RoleAnim::ReloadAnim, "stand_reload", "stand_reload_m"},
    {RoleAnim::ShootAnim, "shoot", "shoot_m"},
    {RoleAnim::ShootAnim, "walk_shoot", "walk_shoot_m"},
    {RoleAnim::ShootAnim, "run_shoot", "run_shoot_m"},
    {RoleAnim::ShootAnim, "crouch_shoot", "crouch_shoot_m"},
};

} // namespace

GangsterQ::GangsterQ()
{
    listen(Messages::ReloadComplete, [this] { ReloadComplete(); });
}

void GangsterQ::onStart()
{
    StartRole();
    for (const ClipPair& clip : clipSets)
        AddAnimName(clip.list, gtType == GType::GTM4 ? clip.m4 : clip.ak47);
    AnimAddOk();
}

void GangsterQ::onLateFrame()
{
    if (!GameR::playing() && !GameR::gameManager->bGameOver)
        return halt();
    UpdateRole();
    if (GameR::playing())
        shareTurningWithAgent();
    else if (roleState != RoleState::RandomWalk && !dead())
        ChangeRoleState(RoleState::RandomWalk);
}

void GangsterQ::PlayFightingAi()
{
    if (!hasClip())
        return;
    keepStance();
    if (!seesPlayer())
        ChangeRoleState(RoleState::FindingPlayer);
    else if (TowardTarget(towardPlayer))
        ShootGun();
}

void GangsterQ::keepStance()
{
    // A static stance lasts until the timer runs out, a moving one until he reaches his
    // destination. Arrival also stops the timer, so a static stance that follows does not inherit
    // an old count.
    if (bStatic) {
        if (timer.runsOut(5.5f, 10.5f))
            ResetAnim();
    } else if (walkOneLeg()) {
        timer.stop();
    }
}

bool GangsterQ::walkOneLeg()
{
    walkTo(destination);
    if (!reached())
        return false;
    halt();
    ResetAnim();
    RandomDestination();
    return true;
}

void GangsterQ::PlayFindingPlayerAi()
{
    search(false);
    if (seesPlayer()) {
        Log::info("CanSeePlayer");
        engage();
    }
}

void GangsterQ::search(bool sighted)
{
    timeSearch(3, 5);
    // Unsighted, he walks his round while the count is 0, 1 or 2; from 3 on he heads for the
    // player.
    if (sighted || findingPlayerCount >= stepsBeforeChase)
        chasePlayer();
    else
        walkOneLeg();
}

void GangsterQ::ShootGun()
{
    // Zero means that no shot has been fired since the start or since beginReload() cleared the
    // time. Starting the clock here makes him wait one attackTimeInterval before he fires.
    if (beginAttackTime == 0)
        beginAttackTime = Time::now();
    if (attackIsDue() && fireShot(shotSound()))
        Log::info("attackforce:{}", attackforce);
    reloadIfEmpty(reloadSound());
}

bool GangsterQ::fireShot(Message<> sound)
{
    fireEffectParticleSystem->play();
    // A miss costs a bullet too.
    --bulletsPerClip;
    return attack(sound);
}

void GangsterQ::reloadIfEmpty(Message<> sound)
{
    if (bulletsPerClip <= 0)
        beginReload(sound);
}

void GangsterQ::ReloadComplete()
{
    // The message may come after his death, and would otherwise put a dead man back to Fighting.
    if (dead())
        return;
    bulletsPerClip = fullClip;
    ChangeRoleState(RoleState::Fighting);
}

void GangsterQ::Killed(bool head)
{
    if (GameR::modeManager->curMode == GameMode::EliteMode)
        Log::info("{}", defense);
    takeBullet(head);
}

} // namespace kf
