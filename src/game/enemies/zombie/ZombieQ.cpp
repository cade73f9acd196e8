/*
 * Decides where a zombie goes and whom it fights, as a set of role states. Each late frame first
 * matches the state to the decoy and then runs the role's update; the Play...Ai methods walk it to
 * its target and switch between finding and fighting. Hits come in through Killed, which takes the
 * blood, may start a flinch and reports a death to the mode's manager. The blows themselves are
 * struck by ZombieQAnim, which calls the ApplyDamage methods.
 */
#include "game/enemies/zombie/ZombieQ.h"

#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "game/core/GameManagerR.h"
#include "game/core/GamePlayR.h"
#include "game/core/GameR.h"
#include "game/core/Messages.h"
#include "game/core/campaign/ModeManagerR.h"
#include "game/enemies/modes/EliteQModeManager.h"
#include "game/enemies/modes/ZombieQModeManager.h"
#include "game/enemies/zombie/Egg.h"
#include "game/enemies/zombie/ZBSound.h"
#include "game/player/effects/EffectsManagerR.h"
#include "game/ui/match/QDT.h"

namespace kf {

namespace {
constexpr float bossSpeed = 2;
/// A player this near draws a zombie off its way to the crystal.
constexpr float scentDistance = 4;
// In seconds.
constexpr float longestFlinchInterval = 2;
} // namespace

ZombieQ::ZombieQ()
{
    listen(Messages::HitedComplete, [this] { HitedComplete(); });
}

void ZombieQ::onCreate()
{
    zbSound = object().get<ZBSound>();
}

void ZombieQ::onStart()
{
    StartRole();
    AddAnimName(RoleAnim::IdleAnim, "idle");
    AddAnimName(RoleAnim::WalkAnim, "walk");
    AddAnimName(RoleAnim::ShootAnim, "attack");
    AddAnimName(RoleAnim::HitedAnim, "hited");
    if (zType == ZType::Boss) {
        // A boss's corpse stays in the scene and so needs a death clip, while ZBSound destroys the
        // others on finding them dead.
        AddAnimName(RoleAnim::DieAnim, "death");
        SetWalkSpeed(bossSpeed);
        SetRunSpeed(bossSpeed);
    }
    AnimAddOk();
    SetRoarTime(1, 4);
}

// The decoy is heeded before the update, so a change of target counts in the same frame. When play
// stops without the game being over, the zombie halts; once the game is over it goes on moving,
// but no longer looks at the decoy.
void ZombieQ::onLateFrame()
{
    if (GameR::playing())
        heedDecoy();
    else if (!GameR::gameManager->bGameOver)
        return halt();
    UpdateRole();
}

void ZombieQ::heedDecoy()
{
    // The state is changed only when it disagrees with the flag, so a zombie already on the decoy
    // keeps its finding or fighting state. A flinch counts as not lured: with a decoy out, the
    // next frame of play sends the zombie back to it.
    const bool lured = roleState == RoleState::FindingEggObj || roleState == RoleState::FightingEggObj;
    if (!dead() && lured != Egg::bHasEgg)
        ChangeRoleState(Egg::bHasEgg ? RoleState::FindingEggObj : RoleState::FindingDestroyObj);
}

void ZombieQ::approach(const Ref<Object>& target, RoleState whenThere)
{
    if (!target)
        return;
    walkTo(target->position());
    if (NearTarget(target))
        ChangeRoleState(whenThere);
}

void ZombieQ::PlayFindingPlayerAi()
{
    timeSearch(3, 10);
    chasePlayer();
    if (NearTarget(towardPlayer))
        engage();
}

void ZombieQ::PlayFightingAi()
{
    if (!hasClip() || NearTarget(towardPlayer))
        return;
    ChangeRoleState(RoleState::FindingPlayer);
    // At a roleAi of 100 it heads for where the player stands now, at 0 it always wanders off, and
    // in between the roll decides. Without a player it wanders too.
    if (float(Random::integer(1, 100)) <= roleAi && playerObj)
        destination = playerObj->position();
    else
        RandomDestination();
}

void ZombieQ::PlayFindingDestroyAi()
{
    approach(ZombieQModeManager::destroyObjPos, RoleState::FightingDestroyObj);
    // Checked after the approach, so a player within scentDistance draws it away even as it
    // reaches the crystal.
    if (NearTarget(towardPlayer, scentDistance))
        noticePlayer();
}

void ZombieQ::PlayFightingDestroyAi()
{
    if (hasClip() && !NearTarget(ZombieQModeManager::destroyObjPos))
        ChangeRoleState(RoleState::FindingDestroyObj);
}

void ZombieQ::PlayFindingEggAi()
{
    approach(Egg::eggTran, RoleState::FightingEggObj);
}

void ZombieQ::PlayFightingEggAi()
{
    if (!hasClip())
        return;
    TowardTarget(Egg::eggTran);
    if (!NearTarget(Egg::eggTran))
        ChangeRoleState(RoleState::FindingEggObj);
}

void ZombieQ::ApplyDamagePlayer() const
{
    // The full attack force is sent; FPSPlayer applies the defense factor itself.
    if (playerObj)
        playerObj->send(Messages::ApplyDamage, attackforce);
}

void ZombieQ::ApplyDamageCrystal() const
{
    ZombieQModeManager::crystalBlood -= attackforce;
}

void ZombieQ::Killed(bool head)
{
    // The mode decides only which wave manager hears of the death.
    if (GameR::modeManager->curMode == GameMode::EliteMode)
        KilledEliteMode(head);
    else
        KilledZombieMode(head);
}

void ZombieQ::KilledZombieMode(bool head)
{
    takeHit(head, *ZombieQModeManager::zombieQModeManager);
}

void ZombieQ::KilledEliteMode(bool head)
{
    takeHit(head, *EliteQModeManager::eliteQModeManager);
}

void ZombieQ::takeHit(bool head, WaveManager& counter)
{
    // Blood goes first, because both the health display and the choice between flinch and death
    // depend on what is left.
    const bool fatal = loseBlood(head);
    zbSound->ZombieHitedSound();
    CheckPlayHitAnim();
    // The display gets a share of full health: 30 left of 120 shows 0.25.
    if (!fatal)
        return QDT::qdt->showEnemyBlood(blood / fullBlood);
    // Comes after the flinch above, so that the flinch is not the last state set on a dying
    // zombie.
    die(head, counter);
    GamePlayR::effectsManager->PlayZombieDieExplosion(headObj->position());
}

// Limits how often hits can interrupt it. After a flinch at 10 s with a drawn interval of 1.5,
// hits up to and including 11.5 s cost blood but cause no new flinch.
void ZombieQ::CheckPlayHitAnim()
{
    if (Time::now() - preHitTime <= hitTimeInterval)
        return;
    ChangeRoleState(RoleState::Hited);
    preHitTime = Time::now();
    hitTimeInterval = Random::real(0, longestFlinchInterval);
}

void ZombieQ::HitedComplete()
{
    // A zombie may die while its flinch plays, and a corpse must not set off after the player.
    if (!dead())
        noticePlayer();
}

} // namespace kf
