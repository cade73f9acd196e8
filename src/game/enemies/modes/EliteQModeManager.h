#pragma once

#include "game/enemies/modes/SquadManager.h"

namespace kf {

/// The elite mode: waves of gunmen and zombies until the player dies.
class EliteQModeManager : public SquadManager, public WaveCounters<EliteQModeManager> {
public:
    static inline Ref<EliteQModeManager> eliteQModeManager;
    static inline int ai = 1;
    /// Enemies of the whole match.
    static inline int gzCount = 0;

    /// At most three, in the order of `ZType`.
    std::vector<Template> zombies;
    Enemies gzList;
    int gzCountOneWave = 0;

    EliteQModeManager() : SquadManager(counters()) { }

    void CreateQGAndZ();
    /// One wave.
    void CreateQGZ();
    /// The census.
    void CheckQAndC();
    void CheckAI(const Census& census);
    void MakeGAndZ(Vec3 position);
    void MakeGangster(Vec3 position);
    void MakeZombie(Vec3 position);

private:
    void onCreate() override { eliteQModeManager = this; }
    int enemyTotal() const override { return gzCount; }
    void makeWave() override { CreateQGZ(); }
    void takeCensus() override { CheckQAndC(); }
};

} // namespace kf
