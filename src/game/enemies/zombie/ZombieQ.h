#pragma once

#include "game/core/campaign/Numerical.h"
#include "game/enemies/roles/RoleImp.h"

namespace kf {

class ZBSound;

/// A zombie's set of clips and speeds.
enum class ZType { Zombie1, Zombie2, Boss };

/// A zombie or a boss. It walks to the crystal, or to the decoy while there is one, and turns on a player who comes
/// near or makes it flinch. Its blows are timed by its clips, in `ZombieQAnim`.
class ZombieQ : public RoleImp {
public:
    ZMB zmb = ZMB::Zombie;
    ZType zType = ZType::Zombie1;
    /// The shortest and the longest time between two roars.
    Vec2 roarTime{1, 4};

    ZombieQ();

    void SetZType(ZType type) { zType = type; }
    ZType GetZType() const { return zType; }
    void SetZmb(ZMB kind) { zmb = kind; }
    ZMB GetZmb() const { return zmb; }
    void SetRoarTime(float min, float max) { roarTime = {min, max}; }

    void ApplyDamagePlayer() const;
    void ApplyDamageCrystal() const;
    /// The flinch is over.
    void HitedComplete();
    void KilledZombieMode(bool head);
    void KilledEliteMode(bool head);
    void CheckPlayHitAnim();

private:
    void onCreate() override;
    void onStart() override;
    void onLateFrame() override;

    void noticePlayer() override { ChangeRoleState(RoleState::FindingPlayer); }
    void PlayFindingPlayerAi() override;
    void PlayFightingAi() override;
    void PlayFindingDestroyAi() override;
    void PlayFightingDestroyAi() override;
    void PlayFindingEggAi() override;
    void PlayFightingEggAi() override;
    void Killed(bool head) override;

    /// `counter` is told if it dies.
    void takeHit(bool head, WaveManager& counter);
    void heedDecoy();
    void approach(const Ref<Object>& target, RoleState whenThere);

    Ref<ZBSound> zbSound;
    /// When it last flinched, and how long it must be until it does again.
    float preHitTime = 0;
    float hitTimeInterval = 1;
};

} // namespace kf
