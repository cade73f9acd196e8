/*
 * Runs enemies whose clip decides their pace. In each step `UpdateRole` finds targets, then
 * `PlayAnim` keeps or draws a clip for the state and takes the speed from its name, and after that
 * the state's behaviour runs. A change of state clears the clip, so the next step draws one that
 * suits the new state. `AnimAddOk` has to follow the last `AddAnimName`, as the combined lists are
 * copies made at that moment.
 */
#include "game/enemies/roles/RoleImp.h"

#include "engine/math/Random.h"
#include "game/enemies/Combat.h"

#include <optional>

namespace kf {

namespace {

// States without a list, such as `NurseHostage`, give nothing, and `PlayAnim` then leaves clip and
// pace as they are.
std::optional<RoleAnim> listFor(RoleState state)
{
    using enum RoleState;
    switch (state) {
    case Idle:
    case ReadyFight:
        return RoleAnim::IdleAnim;
    case Hide:
    case RandomWalk:
    case FindingPlayer:
    case FindingDestroyObj:
    case FindingEggObj:
        return RoleAnim::WalkRunAnim;
    case Fighting:
    case FightingDestroyObj:
    case FightingEggObj:
        return RoleAnim::WalkRunStopShootAnim;
    case Reload:
        return RoleAnim::ReloadAnim;
    case Die:
        return RoleAnim::DieAnim;
    case Hited:
        return RoleAnim::HitedAnim;
    default:
        return std::nullopt;
    }
}

} // namespace

void RoleImp::onStart()
{
    StartRole();
    Log::info("RoleImpStart");
}

void RoleImp::StartRole()
{
    Role::StartRole();
    Log::info("{}", hidePoints.size());
    Log::info("{}", rolePoints.size());
}

void RoleImp::ChangeRoleState(RoleState rs)
{
    Role::ChangeRoleState(rs);
    ResetAnim();
}

void RoleImp::AddAnimName(RoleAnim list, std::string_view name)
{
    // Names for the two combined lists are dropped here, because `AnimAddOk` builds those from the
    // others.
    if (list != RoleAnim::WalkRunAnim && list != RoleAnim::WalkRunStopShootAnim)
        clips(list).push_back(name);
}

void RoleImp::AnimAddOk()
{
    using enum RoleAnim;
    const auto combine = [this](RoleAnim into, std::initializer_list<RoleAnim> lists) {
        for (const RoleAnim list : lists)
            clips(into).insert(clips(into).end(), clips(list).begin(), clips(list).end());
    };
    combine(WalkRunAnim, {WalkAnim, RunAnim});
    combine(WalkRunStopShootAnim, {WalkShootAnim, RunShootAnim, ShootAnim});
}

void RoleImp::SetMoveSpeed(Vec3 position, float speed)
{
    man->speed = speed;
    walkTo(position);
}

void RoleImp::UpdateRole()
{
    findTargets();
    PlayAnim();
    PlayAi();
}

void RoleImp::PlayAnim()
{
    const std::optional<RoleAnim> list = listFor(roleState);
    if (!list || clips(*list).empty()) {
        // A flinch that has no clip to show gives way to the search at once.
        if (roleState == RoleState::Hited)
            ChangeRoleState(RoleState::FindingPlayer);
        return;
    }
    // The clip stays until something clears it, so the draw happens once for each choice and not
    // in each step.
    if (!hasClip())
        curAnim = Random::pick(clips(*list));
    setPace();
    if (callback)
        callback(curAnim);
}

void RoleImp::setPace()
{
    // "run_reload" would go at `runSpeed` and "walk_free" at `walkSpeed`, while "stand_reload"
    // halts him.
    const bool runs = curAnim.starts_with("run");
    bStatic = !runs && !curAnim.starts_with("walk");
    if (bStatic)
        halt();
    else
        man->speed = runs ? runSpeed : walkSpeed;
}

void RoleImp::timeSearch(float shortest, float longest)
{
    if (!timer.runsOut(shortest, longest))
        return;
    ++findingPlayerCount;
    ResetAnim();
    RandomDestination();
}

void RoleImp::patrol()
{
    walkTo(destination);
    if (reached())
        RandomDestination();
}

void RoleImp::PlayIdleAi()
{
    if (!hasClip())
        return;
    if (!seesPlayer())
        return goIntoHiding();
    noticePlayer();
    RandomDestination();
}

void RoleImp::PlayHideAi()
{
    hide(true);
}

void RoleImp::hide(bool logged)
{
    if (!hasClip())
        return;
    walkTo(destination);
    if (reached()) {
        ChangeRoleState(RoleState::ReadyFight);
        if (logged)
            Log::info("PlayHideAi ChangeRoleState");
    }
    // Checked even after an arrival in the same step, so he can pass through `ReadyFight` straight
    // on to `noticePlayer`.
    if (seesPlayer()) {
        noticePlayer();
        RandomDestination();
    }
}

void RoleImp::PlayReadyFightAi()
{
    if (!hasClip())
        return;
    halt();
    if (seesPlayer())
        noticePlayer();
}

void RoleImp::PlayRandomWalkAi()
{
    patrol();
    if (seesPlayer())
        noticePlayer();
}

void RoleImp::PlayReloadAi()
{
    // Only a reload clip that walks or runs lets him patrol meanwhile.
    if (!bStatic)
        patrol();
}

void RoleImp::RoleDIe()
{
    Combat::bookReward(hitedCount);
}

} // namespace kf
