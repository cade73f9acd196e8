/*
 * Turns a level, a wave or an AI rating into enemy strength, enemy counts, time limits and coins.
 * The functions keep no state, but many read the match count, the gun in hand or the current mode
 * through `GameR`, so those managers must exist first. Attack and hit rate are often drawn at
 * random, so a caller that needs one steady value must keep the result rather than ask again. The
 * helpers at the top hold the formulas that several modes share.
 */
#include "game/core/campaign/Numerical.h"

#include "engine/math/Random.h"
#include "engine/platform/Log.h"
#include "game/core/GameManagerR.h"
#include "game/core/GameR.h"
#include "game/core/Saturated.h"
#include "game/core/campaign/ModeManagerR.h"
#include "game/core/catalog/WeaponManagerR.h"

#include <algorithm>

namespace kf {

namespace {

/// Beyond it, levels and waves bring no more health or reward.
constexpr int toughestLevel = 20;

/// A new player's first matches are easy: enemies strike for 1 and seldom hit.
float attackAfter(int easyMatches, int from, int to)
{
    return GameR::gameManager->ydcount < easyMatches ? 1 : float(Random::integer(from, to));
}

// After the easy matches an `ai` of 50 gives 50 * 0.006 + 0.15 = 0.45.
float hitRateAfter(int easyMatches, float ai)
{
    return GameR::gameManager->ydcount < easyMatches ? 0.1f : ai * 0.006f + 0.15f;
}

/// `level` mod `period`, with `atZero` in place of 0.
int cycle(int level, int period, int atZero)
{
    return level % period == 0 ? atZero : level % period;
}

// Levels 1 to 5 give 1 to 5, level 6 gives 5 again, and level 7 starts over at 1.
int objectives(int level)
{
    return cycle(level, 6, 5);
}

// Four gangsters and two objectives give 80 + 60 = 140 seconds.
float timeFor(int gangsters, int objectives)
{
    return float(gangsters * 20 + objectives * 30);
}

// `bonus` is a fraction: 10 with 0.2 becomes 12.
float withBonus(int value, float bonus)
{
    return float(value) + float(value) * bonus;
}

} // namespace

float NumericalGunmanMode::getPlayerAtk(GUNS gun)
{
    return GameR::weaponManager->weapon(gun).attackPower();
}

int NumericalGunmanMode::rewardCoins(int kill, int headkill, float ai)
{
    if (kill + headkill == 0)
        return 0;
    // A body kill brings 12 coins and a headshot 13.4, before the fraction is cut off. Two kills,
    // one headshot and an `ai` of 50 give 24 + 13.4 + 50, so 87.
    return int(float(kill + headkill) * 5 + float(kill) * 7 + float(headkill) * 7 * 1.2f + ai);
}

// clang-format off
float NumericalCompetitiveModeManager::getAtk() { return attackAfter(2, 2, 10); }
// The easy periods differ: attack rises once `ydcount` reaches 2, but the hit rate stays low until
// it reaches 5.
float NumericalCompetitiveModeManager::getHitRate(float ai) { return hitRateAfter(5, ai); }

int NumericalBreakBombModeManager::getNeedBreakBombCount(int level) { return objectives(level); }
// Level 1 has 2 gangsters, level 9 has 10, and level 10 drops back to 1.
int NumericalBreakBombModeManager::getGangstersCount(int level) { return level % 10 + 1; }
float NumericalBreakBombModeManager::getTimeLimit(int level) { return timeFor(getGangstersCount(level), objectives(level)); }
float NumericalBreakBombModeManager::getAtk() { return attackAfter(3, 5, 20); }
float NumericalBreakBombModeManager::getHitRate(float ai) { return hitRateAfter(2, ai); }

int NumericalHostageRescueModeManager::getNeedRescueHostageCount(int level) { return objectives(level); }
// Unlike the bomb mode, the count equals the level up to 10, and level 11 starts again at 1.
int NumericalHostageRescueModeManager::getGangstersCount(int level) { return cycle(level, 10, 10); }
float NumericalHostageRescueModeManager::getTimeLimit(int level) { return timeFor(getGangstersCount(level), objectives(level)); }
float NumericalHostageRescueModeManager::getAtk() { return attackAfter(2, 5, 20); }
float NumericalHostageRescueModeManager::getHitRate(float ai) { return hitRateAfter(5, ai); }

float NumericalKnifeModeManager::getAtk() { return float(Random::integer(10, 25)); }
float NumericalSniperModeManager::getAtk() { return float(Random::integer(45, 55)); }

// The upper bound is 5 in wave 1 and stays at 7 from wave 3 on.
int NumericalEliteModeManager::getZORGCount(int wave) { return Random::integer(2, std::min(wave + 4, 7)); }
float NumericalEliteModeManager::getHitRateGangster() { return Random::real(0.2f, 0.4f); }
float NumericalEliteModeManager::getHitRateZombie() { return Random::real(0.6f, 0.8f); }
// Level 10 pays 11 * 7 = 77 coins; from level 20 on it stays at 154.
int NumericalEliteModeManager::rewardCoins(int level) { return int(withBonus(std::min(level, toughestLevel), 0.1f) * 7); }
int NumericalEliteModeManager::rewardCoinsHeadShot(int level) { return int(withBonus(std::min(level, toughestLevel), 0.2f) * 7); }
// clang-format on

float NumericalEliteModeManager::getAtk(int number, int level)
{
    // Level 3 with a wave of 5 gives (0.6 + 0.4 + 1) * 7 = 14. The cast comes before the division
    // by 10, so small waves still add their tenths.
    const float attack = std::min((float(level) * 0.2f + float(number - 1) / 10 + 1) * 7, 20.f);
    Log::info("EliteModeATk:{}", attack);
    return attack;
}

int NumericalZombieModeManager::getEnemyCountUnBoss(int level)
{
    const int inCycle = level % 20;
    // Rounds the place in the 20-level cycle up to a multiple of 3: levels 4, 5 and 6 give 6, and
    // level 19 gives 21. At level 20 the place is 0 and the remainder of -1 by 3 is -1, so the
    // result is 0 + 2 + 1 = 3.
    return level < 3 ? 1 : inCycle + 2 - (inCycle - 1) % 3;
}

int NumericalZombieModeManager::getZombieCount(int, ZMB kind, int)
{
    switch (kind) {
    case ZMB::Zombie:
        return Random::integer(3, 6);
    case ZMB::MediumBoss:
        return Random::integer(4, 6);
    case ZMB::Boss:
        return Random::integer(3, 5);
    }
    return 1;
}

int NumericalZombieModeManager::rewardCoins(int hitedCount)
{
    constexpr int grenadeReward = 60;
    // A grenade pays a flat sum, however many hits were counted.
    if (GameR::weaponManager->getCurSelectedGun() == GUNS::BOMB)
        return grenadeReward;

    const WeaponR& gun = GameR::weaponManager->GetCurSelectWeapon();
    // Both casts keep the fraction. A clip of 20 rounds for 50 coins costs 2.5 a round, so three
    // hits in zombie mode give 1.3 * 3 * 2.5 = 9.75, paid as 9.
    const float roundPrice = float(gun.clipPrice) / float(gun.bulletsPerClip);
    const float factor = GameR::modeManager->curMode == GameMode::ZombieMode ? 1.3f : 2;
    const int reward = int(factor * float(hitedCount) * roundPrice);
    Log::info("hitedCount:{}", hitedCount);
    Log::info("PRICE:{}", roundPrice);
    Log::info("rewardCoins:{}", reward);
    return reward;
}

float NumericalZombieModeManager::getPlayerDefense(int plevel, int curlevel)
{
    // Returns early because `plevel` is a divisor below.
    if (plevel == 0)
        return 0;
    const float full = withBonus(plevel, 0.2f) * 7 * 5;
    const float scaled = float(curlevel) / float(plevel) * full;
    Log::info("Player Defense:{}", scaled);
    // Defense level 10 is worth 12 * 35 = 420 in full. At `curlevel` 5 it gives half, 210, and
    // from `curlevel` 10 on the full 420, never more.
    return curlevel < plevel ? scaled : full;
}

int NumericalZombieModeManager::needCoinsUpgrade(int plevel)
{
    // Level 1 costs (6 + 55) * 50 = 3050. The 64-bit arithmetic keeps a high level from
    // overflowing before the result is narrowed to an int.
    return saturated((std::int64_t(plevel) * 6 + 55) * 50);
}

float NumericalZombieModeManager::getHp(int level, ZMB kind)
{
    const float factor = kind == ZMB::Zombie ? 30 : kind == ZMB::MediumBoss ? 60 : kind == ZMB::Boss ? 1000 : 0;
    const float health = withBonus(std::min(level, toughestLevel), 0.1f) * factor;
    // The base stops growing at level 20, and from there each call varies it by up to a fifth: a
    // plain zombie's 22 * 30 = 660 becomes 528 to 792.
    return level < toughestLevel ? health : Random::real(0.8f * health, 1.2f * health);
}

float NumericalZombieModeManager::getAtk(int level, ZMB kind)
{
    const float factor = kind == ZMB::Zombie ? 3 : kind == ZMB::MediumBoss || kind == ZMB::Boss ? 6 : 0;
    // No cap at level 20 here, unlike health, so attack keeps growing. At level 10 a plain zombie
    // strikes for 12 * 3 * 0.5 = 18 and a boss for 36.
    return level < 3 ? 1 : withBonus(level, 0.2f) * factor * 0.5f;
}

} // namespace kf
