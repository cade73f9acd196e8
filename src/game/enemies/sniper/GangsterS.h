#pragma once

#include "game/enemies/HoldTimer.h"
#include "game/enemies/MapPoints.h"
#include "game/enemies/sniper/GangsterClips.h"
#include "game/enemies/sniper/GangsterStateS.h"

namespace kf {

class MeshRenderer;
class NavAgent;
class ParticleSystem;

enum class CrossFireState { NO_CrossFire, CrossFire };

/// The enemy of the sniper mode. Gangsters stroll until the first of them is hit; from then on a quota of each wave
/// fights, and the rest wait in cover for a fighter's place.
class GangsterS : public Component {
public:
    static constexpr std::string_view outfits[] = {"textures/JuJi_BangFei", "textures/JuJi_BangFei_02",
                                                   "textures/JuJi_BangFei_03", "textures/2_2"};

    static inline CrossFireState crossFireState = CrossFireState::NO_CrossFire;
    /// The wave's fighting places, and how many are taken.
    static inline int fightingGCount = 1;
    static inline int hasFightingGCount = 0;
    /// The chance that a fighter chooses to move.
    static inline float moveFight = 0.3f;
    static inline Points gangsterPoints;
    static inline Points hidePoints;
    static inline Ref<Object> playerObj;
    static inline Ref<Object> towardPlayer;
    /// The player's spot lies above the area.
    static inline bool bLookDownMap = false;

    Ref<Object> ak47Obj;
    Ref<Object> shotGunObj;
    /// Wears the outfit.
    Ref<MeshRenderer> bfObj;
    Ref<Object> fireEffect;
    Ref<Object> ak47ShootPos;
    Ref<Object> shotGunShootPos;
    float gBlood = 100;
    /// False keeps a fighter always on the move.
    bool bShootPlayer = true;

    GangsterStateS gState = GangsterStateS::Idle;
    GunType gunType = GunType::AK47;
    float defense = 1;
    float attackforce = 0;
    /// The chance that a shot hits.
    float hitPlayRandom = 0;
    float bulletsPerClip = 0;
    int hitedCount = 0;

    GangsterS();

    /// Opens the fighting places for a new wave.
    static void ResetGangster() { hasFightingGCount = 0; }

    void ApplyDamage(bool head);
    void ReloadComplete();

private:
    void onCreate() override;
    void onFrame() override;

    void drawGun();
    void drawNumbers();

    void playClip();
    void playClip(const GangsterClip& clip);

    void move();
    void stroll();
    void takeCover();
    void fight();
    void search();
    void takeQuotaPlace();

    void walkTo(const Ref<Object>& point, float speed);
    bool arrived() const;
    void holdPosition(FIGHTING standing);
    bool standsLongEnough();
    bool faceThePlayer(float rate);
    /// Sends him searching if the line is blocked.
    bool checkLineOfSight();
    float drawShotInterval() const;
    void fire(float shootTimeInterval);
    void shoot();
    void die(bool head);
    bool hasRifle() const { return gunType == GunType::AK47; }

    IDLE gIdle = IDLE::None;
    READYFIGHT gReadyFight = READYFIGHT::None;
    HIDE gHide = HIDE::None;
    FIGHTING gFighting = FIGHTING::None;
    FINDINGPLAYER gFindingPlayer = FINDINGPLAYER::None;
    DIE gDie = DIE::None;

    Ref<NavAgent> man;
    Ref<ParticleSystem> fireEffectParticleSystem;
    Ref<Object> shootPos;
    Ref<Object> moveTarget;
    Ref<Object> hideTarget;
    HoldTimer hold;
    /// Of the last shot; 0 before the first of a clip.
    float beginShootTime = 0;
    float DoPlayTime = 0;
};

} // namespace kf
