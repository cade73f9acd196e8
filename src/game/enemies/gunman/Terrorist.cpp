/*
 * Runs the gunman's behaviour as a state machine in two passes a frame. The role step decides on
 * state, destination and shooting, and then the animation step sets the matching clip and also has
 * the last word on halting, walking and speed. Both passes share the role state, the destination,
 * the random choices in `tAnimIndex` and the clip count. An empty clip leads into the reload, and
 * the end of its animation leads back to fighting through `ReloadComplete`.
 */
#include "game/enemies/gunman/Terrorist.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "game/core/GameManagerR.h"
#include "game/core/GameR.h"
#include "game/enemies/Combat.h"
#include "game/enemies/modes/BreakBombModeManager.h"
#include "game/enemies/modes/HostageRescueModeManager.h"

namespace kf {

namespace {
constexpr float closeDistance = 5;
constexpr float walkSpeed = 1.7f;
constexpr float runSpeed = 3.5f;
constexpr float chargeSpeed = 3.7f;
} // namespace

void Terrorist::onStart()
{
    StartRole();
    tLocomotion = TLocomotion(*object().get<Animator>(), *this);
}

// While play is stopped without the game being over, he halts and the animation step is skipped.
// Once the game is over, the role step no longer runs but the animation step does, so a dead man
// goes on falling.
void Terrorist::onLateFrame()
{
    if (GameR::playing()) {
        UpdateRole();
        shareTurningWithAgent();
    } else if (!GameR::gameManager->bGameOver) {
        return halt();
    } else if (roleState != RoleState::RandomWalk && !dead()) {
        // Past the match he only walks on to where he was going, and keeps the turning he had.
        ChangeRoleState(RoleState::RandomWalk);
    }
    UpdateAnim();
}

bool Terrorist::playerIsClose() const
{
    return playerObj && distanceTo(playerObj->position()) <= closeDistance;
}

void Terrorist::fightIfPlayerIsClose()
{
    if (playerIsClose() && seesPlayer())
        ChangeRoleState(RoleState::Fighting);
}

bool Terrorist::watchForPlayer()
{
    if (!seesPlayer())
        return false;
    if (playerIsClose())
        ChangeRoleState(RoleState::Fighting);
    // Drawn even when the fight has just begun, so that a moving stance has somewhere to go.
    RandomDestination();
    return true;
}

void Terrorist::PlayIdleAi()
{
    if (!watchForPlayer())
        goIntoHiding();
}

// He hides where he stands, since the animation step holds him in this state: the agent need not plan a way.
void Terrorist::PlayHideAi()
{
    if (NearDestination())
        ChangeRoleState(RoleState::ReadyFight);
    watchForPlayer();
}

void Terrorist::PlayReadyFightAi()
{
    halt();
    fightIfPlayerIsClose();
}

void Terrorist::PlayRandomWalkAi()
{
    walkTo(destination);
    // On arrival he draws both a new gait and a new place, so he may walk one leg and run the
    // next.
    if (reached()) {
        tAnimIndex.RandowmWalk();
        RandomDestination();
    }
    fightIfPlayerIsClose();
}

void Terrorist::PlayFightingAi()
{
    fight(stance() == Stance::Walk || stance() == Stance::Run, RoleState::FindingPlayer);
}

void Terrorist::fight(bool moving, RoleState whenLost)
{
    // A moving fighter reconsiders his stance when he arrives, a standing or crouching one after
    // 5.5 to 10.5 seconds.
    if (moving) {
        walkTo(destination);
        if (reached()) {
            halt();
            // Clears the hold so that a standing stance drawn next starts its own full time.
            timer.stop();
            tAnimIndex.RandowmStandRunOrWalkShoot();
            RandomDestination();
        }
    } else if (timer.runsOut(5.5f, 10.5f)) {
        tAnimIndex.RandowmStandRunOrWalkShoot();
    }

    if (!seesPlayer())
        ChangeRoleState(whenLost);
    else if (TowardTarget(towardPlayer))
        ShootGun();
}

void Terrorist::PlayFindingPlayerAi()
{
    // Only the timer counts towards the chase. Reaching a place early draws a new one further down
    // without raising the count.
    if (timer.runsOut(3, 5)) {
        ++findingPlayerCount;
        searchOn();
    }
    // Lifts the count past the threshold, so the test below sends him after the player in this
    // same frame.
    if (BreakBombModeManager::breakingBomb || HostageRescueModeManager::rescueingHostag)
        findingPlayerCount = stepsBeforeChase + 1;

    if (findingPlayerCount >= stepsBeforeChase) {
        chasePlayer();
    } else {
        walkTo(destination);
        if (reached()) {
            halt();
            searchOn();
        }
    }

    if (seesPlayer()) {
        Log::info("CanSeePlayer");
        engage();
    }
}

void Terrorist::searchOn()
{
    tAnimIndex.RandomFindingPlayer();
    RandomDestination();
}

bool Terrorist::ShootGun()
{
    // Zero marks that no attack has begun, so the first attempt stamps its start.
    if (beginAttackTime == 0)
        beginAttackTime = Time::now();
    if (attackIsDue()) {
        fireShot();
        return true;
    }
    // Reached only when no shot went off. The shot that empties the clip returns above, and the
    // reload begins on a later attempt.
    if (bulletsPerClip <= 0)
        beginReload(reloadSound());
    return false;
}

void Terrorist::fireShot()
{
    fireEffectParticleSystem->play();
    const bool hit = attack(shotSound());
    // A hit is traced only while there is a player object; a miss needs just the point to aim at.
    if (towardPlayer && (playerObj || !hit))
        Combat::showTracer(fireEffectParticleSystem->object().position(), towardPlayer->position(), hit);
    --bulletsPerClip;
}

void Terrorist::ReloadComplete()
{
    // Keeps a dead man from being put back into the fight.
    if (dead())
        return;
    bulletsPerClip = fullClip;
    ChangeRoleState(RoleState::Fighting);
}

// Does more than animate: it halts or moves him too, and in a fight it makes a further attempt to
// shoot. It has to follow the role step, whose walking it overrides in the states that stand
// still.
void Terrorist::UpdateAnim()
{
    switch (roleState) {
    case RoleState::Idle:
    case RoleState::Hide:
    case RoleState::NurseHostage:
        halt();
        return tLocomotion.DoIdle();
    case RoleState::RandomWalk:
    case RoleState::SeekHostage:
        walkTo(destination);
        return animateGait(tAnimIndex.fRandowmWalk);
    case RoleState::FindingPlayer:
        return animateGait(tAnimIndex.fFindingPlayer);
    case RoleState::Fighting:
        // A second turn in the frame: a fighter comes round twice as fast.
        if (seesPlayer() && TowardTarget(towardPlayer))
            ShootGun();
        return animateFight();
    case RoleState::Reload:
        halt();
        return tLocomotion.DoReload();
    case RoleState::Die:
        return tLocomotion.DoDie(tAnimIndex.fDie);
    // `ReadyFight` ends up here, so the animator keeps what it was last asked for.
    default:
        return;
    }
}

void Terrorist::animateGait(bool running)
{
    man->speed = running ? runSpeed : walkSpeed;
    if (running)
        tLocomotion.DoRun();
    else
        tLocomotion.DoWalk();
}

// The feet follow the stance: standing and crouching halt him, while walking and running set the
// speed and go on to the destination. A run in a fight uses 3.7, a little faster than the 3.5 of
// other runs.
void Terrorist::animateFight()
{
    switch (stance()) {
    case Stance::Stand:
        halt();
        return tLocomotion.DoShoot(aimPitch());
    case Stance::Crouch:
        halt();
        return tLocomotion.DoCrouchShoot(aimPitch());
    case Stance::Walk:
        man->speed = walkSpeed;
        walkTo(destination);
        return tLocomotion.DoWalkShoot(aimPitch());
    case Stance::Run:
        man->speed = chargeSpeed;
        walkTo(destination);
        return tLocomotion.DoRunShoot(aimPitch());
    }
}

float Terrorist::aimPitch() const
{
    // The height part of the unit vector from the target to the gun, so positive means aiming
    // down. A gun 3 above and 4 away across gives 3 / 5 = 0.6. Without a target the aim is level.
    return towardPlayer ? normalized(object().position() + gBodyH - towardPlayer->position()).y : 0;
}

} // namespace kf
