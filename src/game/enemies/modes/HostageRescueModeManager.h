#pragma once

#include "game/enemies/modes/GunmanModeManager.h"

namespace kf {

class Hostage;

/// The hostage mode: within the time limit, kill every gunman and stand by every hostage until they are on their feet.
class HostageRescueModeManager : public GunmanModeManager, public GunmanCounters<HostageRescueModeManager> {
public:
    static inline Ref<HostageRescueModeManager> hostageRescueModeManager;
    static inline int curSelectLevel = 2;
    static inline int needRescueHostageCount = 0;
    static inline int hasRescueHostageCount = 0;
    static inline float timeLimit = 0;
    /// The rescue bar is running.
    static inline bool rescueingHostag = false;
    /// How near the player must stand, heights ignored.
    static constexpr float rescueDistance = 2.5f;

    Template hostagePref;
    std::vector<Ref<Hostage>> hostagesList;

    HostageRescueModeManager() : GunmanModeManager(counters(), ai, gangstersCount) { }

    void CreateQGangsters();
    void CreateHostages();
    /// Sends one gunman at a time to a hostage, and gives the quotas to those after him.
    void CheckAI(const Census& census) override;
    /// After a rescue: counts it, and wins if nothing is left to do. Tells whether all hostages are free.
    bool CheckHostage();
    /// All hostages are free.
    bool CheckHostage2() const;
    static float Distance2Pos(Vec3 a, Vec3 b) { return horizontalDistance(a, b); }

private:
    void onCreate() override;
    void onAllKilled() override;

    Routine CheckRescuedHostage();
    Ref<Hostage> captiveInReach() const;

    Ref<Object> player;
};

} // namespace kf
