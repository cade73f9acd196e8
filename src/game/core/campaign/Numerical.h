#pragma once

#include "game/core/catalog/GUNS.h"

// The difficulty tables: every number that makes a match harder or richer. Levels and waves count from 1.

namespace kf {

enum class GType { GTAK47, GTM4, GTSNIPER, GTKNIFE };
enum class ZMB { Zombie, MediumBoss, Boss };

/// What the tables of the modes with gunmen have in common.
struct NumericalGunmanMode {
    static float geHp() { return 100; }
    static float getDefense() { return 1; }
    static float getPlayerDefense(int) { return 0; }
    static float getPlayerAtk(GUNS gun);
    static float getAK47AttackTimeInterval() { return 0.1173333f; }
    static float getM4AttackTimeInterval() { return 0.066f; }
    static int rewardCoins(int kill, int headkill, float ai);
};

struct NumericalCompetitiveModeManager : NumericalGunmanMode {
    static float getAtk();
    static float getHitRate(float ai);
    static float getAK47AttackTimeInterval() { return 0.101f; }
};

struct NumericalBreakBombModeManager : NumericalGunmanMode {
    static int getNeedBreakBombCount(int level);
    static int getGangstersCount(int level);
    /// Seconds; the sniper mode uses it too.
    static float getTimeLimit(int level);
    static float getAtk();
    static float getHitRate(float ai);
};

struct NumericalHostageRescueModeManager : NumericalGunmanMode {
    static int getNeedRescueHostageCount(int level);
    static int getGangstersCount(int level);
    static float getTimeLimit(int level);
    static float getAtk();
    static float getHitRate(float ai);
};

struct NumericalEliteModeManager : NumericalGunmanMode {
    static float getAtk(int number, int level);
    /// The size of a wave.
    static int getZORGCount(int wave);
    static float getHitRateGangster();
    static float getHitRateZombie();
    static int rewardCoins(int level);
    static int rewardCoinsHeadShot(int level);
};

struct NumericalKnifeModeManager : NumericalGunmanMode {
    static float getAtk();
    static float getHitRate(int ai) { return float(ai) * 0.002f + 0.4f; }
    static float getAttackTimeInterval() { return 0.3f; }
    static int rewardCoins(int kill, int headkill, int) { return kill + headkill; }
};

struct NumericalSniperModeManager : NumericalGunmanMode {
    static float getAtk();
    static float getHitRate(int ai) { return float(ai) * 0.004f + 0.2f; }
    static float getAttackTimeInterval() { return 1; }
};

struct NumericalZombieModeManager {
    /// How many of each kind a level has.
    static int getEnemyCountUnBoss(int level);
    static int getEnemyCountMediumBoss(int level) { return getEnemyCountUnBoss(level); }
    static int getEnemyCountBoss(int level) { return level % 10 == 0 ? 2 : 1; }
    /// The size of a wave.
    static int getZombieCount(int wave, ZMB kind, int level);
    /// Which of `tCount` templates a level uses.
    static int getZombieType(int level, int tCount) { return (level - 1) % tCount; }
    static int getMediumBoss(int level, int tCount) { return getZombieType(level, tCount); }
    static int getBoss(int level, int tCount) { return getZombieType(level, tCount); }
    /// The reward for a kill in any mode: a multiple of what its hits cost in rounds of the gun in hand.
    static int rewardCoins(int hitedCount);
    /// Extra health of the player and the crystal.
    static float getPlayerDefense(int plevel, int curlevel);
    /// The price of defense level `plevel`.
    static int needCoinsUpgrade(int plevel);
    static float getHp(int level, ZMB kind);
    static float getAtk(int level, ZMB kind);
    static float getHitRate() { return 1; }
    static float getPlayerAtk(GUNS gun) { return NumericalGunmanMode::getPlayerAtk(gun); }
};

} // namespace kf
