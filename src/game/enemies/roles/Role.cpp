/*
 * Supplies what the enemies' states are built from: PlayAi() dispatches on roleState, and the
 * steps draw on the helpers for sight, turning, walking and attacking. A hit enters as the
 * ApplyHit message; ApplyDamage() counts it, lets reactToHit() respond and leaves the damage to
 * Killed(). The targets are static and shared by all enemies, while each has an agent of his own.
 * StartRole() has to fetch that agent before anyone walks, and die() drops it.
 */
#include "game/enemies/roles/Role.h"

#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "game/core/GamePlayR.h"
#include "game/core/GameR.h"
#include "game/core/Messages.h"
#include "game/core/PlayerR.h"
#include "game/core/Tags.h"
#include "game/core/campaign/ModeManagerR.h"
#include "game/core/sound/GameSoundResPlayR.h"
#include "game/enemies/Combat.h"
#include "game/enemies/modes/EliteQModeManager.h"
#include "game/enemies/modes/GangsterQModeManager.h"

namespace kf {

namespace {
constexpr float turnRate = 5;
}

Role::Role(float reach) : REACHTARGETDISTANCE(reach)
{
    listen(Messages::ApplyHit, [this](bool head) { ApplyDamage(head); });
}

void Role::targetThePlayer()
{
    SetPlayerTag(Tags::Player);
    SetTowardTag(Tags::TowardTo);
}

void Role::StartRole()
{
    // Points that were assigned beforehand are kept; the map fills only an empty list.
    if (rolePoints.empty())
        rolePoints = MapPoints::below(MapPoints::onMap(MapPoints::Free));
    if (hidePoints.empty())
        hidePoints = MapPoints::below(MapPoints::onMap(MapPoints::Hide));
    man = object().get<NavAgent>();
    RandomDestination();
}

void Role::findTargets()
{
    if (!playerObj)
        playerObj = Object::findWithTag(playerTag);
    if (!towardPlayer)
        towardPlayer = Object::findWithTag(towardTag);
}

void Role::ChangeRoleState(RoleState rs)
{
    preRoleState = std::exchange(roleState, rs);
}

void Role::PlayAi()
{
    switch (roleState) {
    case RoleState::Idle:
        return PlayIdleAi();
    case RoleState::Hide:
        return PlayHideAi();
    case RoleState::RandomWalk:
        return PlayRandomWalkAi();
    case RoleState::ReadyFight:
        return PlayReadyFightAi();
    case RoleState::Fighting:
        return PlayFightingAi();
    case RoleState::FightingDestroyObj:
        return PlayFightingDestroyAi();
    case RoleState::FightingEggObj:
        return PlayFightingEggAi();
    case RoleState::FindingPlayer:
        return PlayFindingPlayerAi();
    case RoleState::FindingDestroyObj:
        return PlayFindingDestroyAi();
    case RoleState::FindingEggObj:
        return PlayFindingEggAi();
    case RoleState::Reload:
        return PlayReloadAi();
    case RoleState::NurseHostage:
        return NurseHostage();
    case RoleState::SeekHostage:
        return SeekHostageAi();
    case RoleState::None:
    case RoleState::Die:
    case RoleState::Hited:
        return;
    }
}

void Role::ApplyDamage(bool head)
{
    // Hits on the dead are ignored, so neither the hit counts nor the kill report can repeat.
    if (dead())
        return;
    ++profile().shoothited;
    ++hitedCount;
    reactToHit();
    Killed(head);
}

WaveManager& Role::manager() const
{
    // Every mode other than EliteMode falls through to the gangster manager.
    if (GameR::modeManager->curMode == GameMode::EliteMode)
        return *EliteQModeManager::eliteQModeManager;
    return *GangsterQModeManager::gangsterQModeManager;
}

bool Role::loseBlood(bool head)
{
    // The factor multiplies the damage, so a lower one protects better: a hit of 50 at 0.1 costs 5
    // blood.
    blood -= Combat::hitDamage(head) * defense;
    return blood <= 0;
}

void Role::die(bool head, WaveManager& counter, bool cry)
{
    RoleDIe();
    blood = 0;
    if (head)
        Combat::praiseHeadShot();
    Combat::becomeCorpse(object());
    // halt() and shareTurningWithAgent() test for this null, but walkTo() and reached() do not, so
    // no walking step may run after death.
    man = nullptr;
    if (cry)
        GamePlayR::gameSoundResPlay->PlayGDie();
    ChangeRoleState(RoleState::Die);
    // By now dead() is true for whatever code the report leads to.
    counter.reportKill(head);
}

void Role::takeBullet(bool head)
{
    if (!loseBlood(head))
        return Combat::showWound(blood);
    die(head, manager(), true);
}

bool Role::attackIsDue() const
{
    // While beginAttackTime is 0 this measures from the clock's zero, so a first attack is
    // normally due at once.
    return Time::now() - beginAttackTime >= attackTimeInterval;
}

bool Role::attack(Message<> sound)
{
    // The clock restarts before the hit is decided, so a miss costs the full interval as well.
    beginAttackTime = Time::now();
    object().send(sound);
    return Combat::attack(playerObj, hitPlayRandom, attackforce);
}

void Role::beginReload(Message<> sound)
{
    ChangeRoleState(RoleState::Reload);
    beginAttackTime = 0;
    object().send(sound);
}

void Role::engage()
{
    findingPlayerCount = 0;
    ChangeRoleState(RoleState::Fighting);
    RandomDestination();
}

bool Role::NoObstacle() const
{
    // A missing aim point counts as a blocked view.
    return towardPlayer && !Physics::linecast(headObj->position(), towardPlayer->position(), layerMask);
}

bool Role::CanSeeTarget(const Ref<Object>& target) const
{
    // The dot product is positive for less than 90 degrees off straight ahead; a target exactly to
    // the side gives 0 and is not seen. The line test runs to towardPlayer, whatever `target` is.
    return target && glm::dot(object().forward(), target->position() - object().position()) > 0 && NoObstacle();
}

bool Role::NearTarget(const Ref<Object>& target, float distance) const
{
    return target && distanceTo(target->position()) < distance;
}

bool Role::TowardTarget(const Ref<Object>& target)
{
    // A frame whose heading crosses 0/360 does not count as facing the target.
    return target && Combat::turn(object(), target->position() - object().position(), turnRate, Combat::Heading::Plain);
}

void Role::TowardTargetJustNow(const Ref<Object>& target)
{
    if (target)
        object().lookAt(target->position());
}

void Role::RandomDestination()
{
    drawDestination(Random::integer(0, 10) < 5 ? hidePoints : rolePoints);
}

void Role::drawDestination(const Points& points)
{
    // With no points to draw from, the previous destination stands.
    if (!points.empty())
        destination = Random::pick(points)->position();
}

void Role::goIntoHiding()
{
    ChangeRoleState(RoleState::Hide);
    drawDestination(hidePoints);
}

void Role::walkTo(Vec3 place)
{
    // An earlier halt() may have stopped the agent, so it is resumed along with the new
    // destination.
    man->resume();
    man->setDestination(place);
}

void Role::chasePlayer()
{
    if (playerObj)
        walkTo(playerObj->position());
}

void Role::halt()
{
    if (man)
        man->halt();
}

void Role::shareTurningWithAgent()
{
    // At 0 the agent leaves the turning to TowardTarget(), and the two do not pull the body
    // different ways.
    if (man)
        man->angularSpeed = roleState == RoleState::Fighting ? 0 : Combat::pathTurnSpeed;
}

} // namespace kf
