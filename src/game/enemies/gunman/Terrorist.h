#pragma once

#include "game/enemies/gunman/Rifle.h"
#include "game/enemies/gunman/TAnimIndex.h"
#include "game/enemies/gunman/TLocomotion.h"
#include "game/enemies/roles/RoleI.h"

namespace kf {

/// The gunman. Left to himself he only fights a player who comes close; a hit or his manager sends him into the fight,
/// and from then on he hunts.
class Terrorist : public RoleI, public Rifle {
public:
    /// The gun's place above his feet.
    Vec3 gBodyH{0, 1.129618f, 0};
    TAnimIndex tAnimIndex;

    /// One attempt to fire; tells whether a shot went off. Starts the reload when it finds the clip empty.
    bool ShootGun();
    void ReloadComplete() override;

protected:
    /// The fighting step: keeps to his stance, on the move or not, and shoots; out of sight he changes to `whenLost`.
    void fight(bool moving, RoleState whenLost);
    void fightIfPlayerIsClose();
    Stance stance() const { return tAnimIndex.fStandRunWalkOrCrouchShoot; }

private:
    void onStart() override;
    void onLateFrame() override;

    void PlayIdleAi() override;
    void PlayHideAi() override;
    void PlayReadyFightAi() override;
    void PlayRandomWalkAi() override;
    void PlayFightingAi() override;
    void PlayFindingPlayerAi() override;
    void Killed(bool head) override { takeBullet(head); }

    bool playerIsClose() const;
    /// Tells whether he sees the player at all.
    bool watchForPlayer();
    void searchOn();
    void fireShot();

    void UpdateAnim();
    void animateGait(bool running);
    void animateFight();
    float aimPitch() const;

    TLocomotion tLocomotion;
};

} // namespace kf
