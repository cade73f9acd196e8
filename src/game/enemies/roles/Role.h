#pragma once

#include "engine/navigation/NavAgent.h"
#include "engine/platform/Log.h"
#include "game/enemies/HoldTimer.h"
#include "game/enemies/MapPoints.h"
#include "game/enemies/roles/RoleState.h"

namespace kf {

class WaveManager;

/// What the two enemy bases `RoleI` and `RoleImp` share: a state with a step for each, the numbers of a fight,
/// perception, turning, and the ways across the map.
class Role : public Component {
public:
    /// Takes the enemies' damage; and the point that they look and aim at. Found by tag whenever they are missing.
    static inline Ref<Object> playerObj;
    static inline Ref<Object> towardPlayer;
    static inline std::string playerTag;
    static inline std::string towardTag;

    RoleState roleState = RoleState::Idle;
    RoleState preRoleState = RoleState::Idle;
    Vec3 destination{0};
    /// Where the line of sight starts, and what blocks it.
    Ref<Object> headObj;
    LayerMask layerMask = 0;
    /// How near counts as there, heights ignored.
    float REACHTARGETDISTANCE;

    float attackforce = 1;
    float attackTimeInterval = 0.1f;
    /// The chance that a shot or a stab hits.
    float hitPlayRandom = 1;
    float roleAi = 0;
    float blood = 100;
    float fullBlood = 100;
    /// The share of each hit's damage that gets through.
    float defense = 0.1f;
    int hitedCount = 0;

    static void SetPlayerTag(std::string_view tag) { playerTag = tag; }
    static void SetTowardTag(std::string_view tag) { towardTag = tag; }
    /// Sets both tags to the player's.
    static void targetThePlayer();
    static void SetPlayerObj(Ref<Object> player) { playerObj = player; }
    static void SetTowardPlayer(Ref<Object> aimPoint) { towardPlayer = aimPoint; }
    void SetAttackTimeInterval(float seconds) { attackTimeInterval = seconds; }
    void SetAttackforce(float force) { attackforce = force; }
    void SetRoleAi(float ai) { roleAi = ai; }
    void SetHitPlayRandom(float chance) { hitPlayRandom = chance; }
    void SetDefense(float share) { defense = share; }
    float GetDefense() const { return defense; }
    void SetBlood(float health) { blood = health; }
    void SetFullBlood(float health) { fullBlood = health; }
    void SetDestination(Vec3 place) { destination = place; }
    void SetReachTargetDistance(float distance) { REACHTARGETDISTANCE = distance; }

    bool dead() const { return roleState == RoleState::Die; }
    virtual void ChangeRoleState(RoleState rs);
    /// A hide point or a patrol point, with equal chance.
    virtual void RandomDestination();
    /// A hit by the player.
    void ApplyDamage(bool head);

    /// Nothing stands between the head and the aim point.
    bool NoObstacle() const;
    /// `target` is in front, at any distance, and the line to the aim point is clear.
    bool CanSeeTarget(const Ref<Object>& target) const;
    static float Distance2Pos(Vec3 a, Vec3 b) { return horizontalDistance(a, b); }
    bool NearTarget(const Ref<Object>& target) const { return NearTarget(target, REACHTARGETDISTANCE); }
    bool NearTarget(const Ref<Object>& target, float distance) const;
    bool NearDestination() const { return distanceTo(destination) < REACHTARGETDISTANCE; }
    /// One frame's turn of the whole body, pitch included. True if it already faces `target`.
    bool TowardTarget(const Ref<Object>& target);
    void TowardTargetJustNow(const Ref<Object>& target);

    /// Finds the map's points and the agent, and draws a first destination.
    void StartRole();
    /// Runs the step of the current state.
    void PlayAi();

    virtual void PlayIdleAi() { Log::info("PlayIdleAi"); }
    virtual void PlayHideAi() { Log::info("PlayHideAi"); }
    virtual void PlayRandomWalkAi() { Log::info("PlayRandomWalkAi"); }
    virtual void PlayReadyFightAi() { Log::info("PlayReadyFightAi"); }
    virtual void PlayFightingAi() { Log::info("PlayFightingAi"); }
    virtual void PlayFightingDestroyAi() { Log::info("PlayFightingDestroyAi"); }
    virtual void PlayFightingEggAi() { Log::info("PlayFightingEggAi"); }
    virtual void PlayFindingPlayerAi() { Log::info("PlayFindingPlayerAi"); }
    virtual void PlayFindingDestroyAi() { Log::info("PlayFindingDestroyAi"); }
    virtual void PlayFindingEggAi() { Log::info("PlayFindingEggAi"); }
    virtual void PlayReloadAi() { }
    virtual void SeekHostageAi() { }
    virtual void NurseHostage() { }

    /// Takes the damage of one hit, and dies of it if no health is left.
    virtual void Killed(bool) { }
    /// Gives the kill reward.
    virtual void RoleDIe() = 0;

protected:
    /// After so many steps of a search, a man knows where the player is.
    static constexpr float stepsBeforeChase = 3;

    explicit Role(float reach);

    static void findTargets();
    /// A hit has been counted, and its damage is next.
    virtual void reactToHit() { }

    /// The manager that counts a man's death.
    virtual WaveManager& manager() const;
    /// Tells whether the hit was fatal.
    bool loseBlood(bool head);
    /// A man cries out as he falls, after his body is laid down and before his death is counted.
    void die(bool head, WaveManager& counter, bool cry = false);
    /// A man's `Killed`: he cries out when he is hurt and when he dies.
    void takeBullet(bool head);

    bool attackIsDue() const;
    /// A shot or a stab. Tells whether it hit.
    bool attack(Message<> sound);
    void beginReload(Message<> sound);
    /// The search is over, and the fight begins.
    void engage();

    float distanceTo(Vec3 place) const { return Distance2Pos(object().position(), place); }
    bool seesPlayer() const { return CanSeeTarget(towardPlayer); }
    /// It is as near to the agent's destination as it needs to be.
    bool reached() const { return distanceTo(man->destination()) <= REACHTARGETDISTANCE; }
    void walkTo(Vec3 place);
    void chasePlayer();
    void halt();
    void drawDestination(const Points& points);
    /// Changes to `Hide`, with a hide point to go to.
    void goIntoHiding();
    /// A fighter turns by himself; in every other state the agent turns him along his way.
    void shareTurningWithAgent();

    /// None once the enemy is dead.
    Ref<NavAgent> man;
    Points rolePoints;
    Points hidePoints;
    /// Times a hold or a step of a search.
    HoldTimer timer;
    /// Steps of the search since the player was last seen.
    float findingPlayerCount = 0;
    /// Of the last shot or stab; 0 if there was none yet.
    float beginAttackTime = 0;
};

} // namespace kf
