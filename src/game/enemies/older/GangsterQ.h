#pragma once

#include "game/enemies/gunman/Rifle.h"
#include "game/enemies/roles/RoleImp.h"

namespace kf {

/// The earlier form of the gunman, which no shipped scene uses. He plays clips by name, fights whoever he sees at any
/// distance, and is not turned by a hit.
class GangsterQ : public RoleImp, public Rifle {
public:
    GangsterQ();

    /// One attempt to attack.
    virtual void ShootGun();
    void ReloadComplete();

protected:
    /// Keeps to the stance that his clip gives, and chooses another when it is over.
    void keepStance();
    /// One step of the search: along his round, or straight for the player if `sighted` or after enough steps.
    void search(bool sighted);
    /// Tells whether it hit.
    bool fireShot(Message<> sound);
    void reloadIfEmpty(Message<> sound);

private:
    void onStart() override;
    void onLateFrame() override;

    void noticePlayer() override { ChangeRoleState(RoleState::Fighting); }
    void PlayHideAi() override { hide(false); }
    void PlayFightingAi() override;
    void PlayFindingPlayerAi() override;
    void Killed(bool head) override;

    /// At the destination he stops and draws another, and another clip. Tells whether he did.
    bool walkOneLeg();
};

} // namespace kf
