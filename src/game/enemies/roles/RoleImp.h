#pragma once

#include "game/enemies/roles/Role.h"

#include <array>

namespace kf {

/// The lists of clips that a `RoleImp` chooses from. `WalkRunAnim` and `WalkRunStopShootAnim` combine others.
enum class RoleAnim {
    IdleAnim,
    WalkAnim,
    RunAnim,
    WalkShootAnim,
    RunShootAnim,
    ShootAnim,
    ReloadAnim,
    DieAnim,
    WalkRunAnim,
    WalkRunStopShootAnim,
    HitedAnim
};

/// The base of enemies that play clips by name. Each state draws a clip from its list, and the clip sets the pace: a
/// name that begins "walk" or "run" moves, any other stands. Clip names must outlive the enemy.
class RoleImp : public Role {
public:
    /// Is given the current clip in every step, to play it.
    std::function<void(std::string_view)> callback;
    /// Empty until a clip is chosen for the state.
    std::string_view curAnim;
    float walkSpeed = 1.7f;
    float runSpeed = 4;

    void ChangeRoleState(RoleState rs) override;
    /// Keeps the clip.
    void SetRoleState(RoleState rs) { roleState = rs; }

    void AddAnimName(RoleAnim list, std::string_view name);
    /// All names are added: builds the combined lists.
    void AnimAddOk();
    void ResetAnim() { curAnim = {}; }
    void SetAnim(std::string_view name) { curAnim = name; }
    void SetWalkSpeed(float speed) { walkSpeed = speed; }
    void SetRunSpeed(float speed) { runSpeed = speed; }
    void SetMoveSpeed(Vec3 position, float speed);
    void Stop() { halt(); }
    void StartRole();
    /// One step of behaviour: the clip, then the state.
    void UpdateRole();

protected:
    RoleImp() : Role(1.5f) { }

    bool hasClip() const { return !curAnim.empty(); }
    /// Counts the steps of a search, each of which has a new clip and destination.
    void timeSearch(float shortest, float longest);
    /// Walks to the destination, and from there to another.
    void patrol();

    /// Standing, hiding and patrolling all end in `noticePlayer` once he is seen.
    virtual void noticePlayer() = 0;
    /// To the hide point, and ready there; `logged` writes the arrival to the log, as only the zombie does.
    void hide(bool logged);

    /// The current clip neither walks nor runs.
    bool bStatic = true;

private:
    void onStart() override;
    void PlayIdleAi() override;
    void PlayHideAi() override;
    void PlayReadyFightAi() override;
    void PlayRandomWalkAi() override;
    void PlayReloadAi() override;
    void RoleDIe() override;

    void PlayAnim();
    void setPace();
    std::vector<std::string_view>& clips(RoleAnim list) { return clipLists[int(list)]; }

    std::array<std::vector<std::string_view>, int(RoleAnim::HitedAnim) + 1> clipLists;
};

} // namespace kf
