#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "game/player/older/OlderLegs.h"

#include <optional>

namespace kf {

class ParticleSystem;
class PlayerR;
struct Hit;

/// Holds the player's profile. As a component it is the older first-person controller, which no shipped scene drives:
/// it is inert until `InitPlayer`, and works its gun model through the messages that `WeaponAnimR` and the gun sound
/// controllers answer.
class PlayerRManager : public Component, public OlderLegs {
public:
    /// Null until the registry's first start-up, and never replaced after it.
    static inline PlayerR* player = nullptr;
    static PlayerR* GetPlayer() { return player; }

    Ref<Object> gunObject;
    /// The body.
    Ref<Object> playerController;
    /// The muzzle; with none, the object named "shootPos".
    Ref<Object> shootPos;
    /// What shots can hit.
    LayerMask layerMask = AllLayers;
    Template bomb;

    bool bSight = false;
    bool enableShoot = false;

    PlayerRManager();

    void InitPlayer(Quat rotation);

    void shoot();
    void DoKnifeShoot();
    void ThrowBomb();
    /// Reloads if the clip is empty, or with `qz` if it is not full. Tells whether a shot has to wait.
    bool ReloadGun(bool qz);
    /// The gun model's report that its clip has ended, which completes a reload and brings the scope back.
    void SetShoot(bool b);
    void setShoot(bool b) { SetShoot(b); }

    /// Toggles a sniper gun's scope.
    void DoSniper();
    /// Stops a sniper gun's fire and closes its scope; with `restore`, only until the model's next report.
    void DoTmpNoSight(bool restore);

    /// Without the defense factor.
    void ApplyDamage(float value);

    static bool isJuji();
    static bool isKnife();

private:
    void onStart() override;
    void onFrame() override;

    void pullPin();
    void fireBullet();
    std::optional<Hit> castShot() const;
    void wound(const Hit& hit);
    void finishShot();
    void setSight(bool on);

    /// The crosshair and the scope's overlay.
    static inline Ref<Object> armObj;
    static inline Ref<Object> sightObject;

    Ref<ParticleSystem> fireEffect;
    bool bTmpSight = false;
    bool bReload = false;
    float beginShootTime = -1000;
};

} // namespace kf
