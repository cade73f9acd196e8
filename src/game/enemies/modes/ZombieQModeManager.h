#pragma once

#include "game/enemies/MapPoints.h"
#include "game/enemies/modes/WaveManager.h"

namespace kf {

class ZombieQ;
enum class ZMB;

/// The zombie mode: zombies, then medium bosses, then bosses march on the crystal.
class ZombieQModeManager : public WaveManager, public WaveCounters<ZombieQModeManager> {
public:
    static inline Ref<ZombieQModeManager> zombieQModeManager;
    static inline int curSelectLevel = 1;
    /// The match's totals of the three tiers.
    static inline int zombiesCount = 0;
    static inline int mediumBossCount = 0;
    static inline int bossCount = 0;
    static inline float crystalBlood = 100;
    static inline float fullCrystalBlood = 100;
    /// Where the crystal stands; none outside a zombie match.
    static inline Ref<Object> destroyObjPos;

    /// The three tiers. The level chooses one template of each.
    std::vector<Template> zombies1;
    std::vector<Template> zombies2;
    std::vector<Template> bosss;
    /// The crystal.
    Template destroyEffect;

    Enemies zombiesList;
    int zCountOneWave = 0;

    ZombieQModeManager() : WaveManager(counters()) { }

    void CreateQZombies();
    /// One wave, of the lowest tier that is not yet killed.
    void CreateQZ();
    /// The census.
    void CheckQZombies();
    /// One more boss, who either roams or goes for the crystal.
    void ddd();

private:
    void onCreate() override { zombieQModeManager = this; }
    int enemyTotal() const override { return zombiesCount + mediumBossCount + bossCount; }
    void makeWave() override { CreateQZ(); }
    void takeCensus() override { CheckQZombies(); }

    void spawnTier(ZMB tier, int count, const Points& points);
    const Template& templateOf(ZMB tier) const;
    ZombieQ& spawn(const Template& kind, ZMB tier, Vec3 position);
};

} // namespace kf
