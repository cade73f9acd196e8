/*
 * Runs a match in which three tiers of zombies are sent against a crystal. The start reads the
 * totals for the level and sets the crystal's strength, and each wave is then made of a single
 * tier, chosen from the number of kills. Once nobody in the list is alive, the next wave or the
 * win follows.
 */
#include "game/enemies/modes/ZombieQModeManager.h"

#include "engine/math/Random.h"
#include "game/core/PlayerR.h"
#include "game/enemies/zombie/ZombieQ.h"
#include "game/ui/match/QDT.h"

namespace kf {

namespace {

using Table = NumericalZombieModeManager;

constexpr float baseCrystalBlood = 100;
constexpr float bossReach = 2.5f;

Points spawnPoints()
{
    return MapPoints::below(MapPoints::onMap(MapPoints::Free));
}

} // namespace

void ZombieQModeManager::CreateQZombies()
{
    zombiesCount = Table::getEnemyCountUnBoss(curSelectLevel);
    mediumBossCount = Table::getEnemyCountMediumBoss(curSelectLevel);
    bossCount = Table::getEnemyCountBoss(curSelectLevel);
    // Zeroes the kills and the wave number, and CreateQZ() uses both to choose the tier and its
    // size.
    beginMatch();
    zCountOneWave = 0;
    // Both values start equal, so the crystal begins at full strength: the base of 100 plus the
    // defense from the table.
    fullCrystalBlood = crystalBlood = Table::getPlayerDefense(profile().level, curSelectLevel) + baseCrystalBlood;
    destroyObjPos = MapPoints::onMap(MapPoints::Crystal);
    destroyEffect.instantiate(destroyObjPos->position(), destroyObjPos->rotation());
    CreateQZ();
}

void ZombieQModeManager::CreateQZ()
{
    beginWave();
    const Points points = spawnPoints();
    if (points.empty())
        return;

    // Each tier's wave size is drawn in turn until one has zombies left to send.
    int left = -killedCount;
    for (const auto& [tier, total] : {std::pair{ZMB::Zombie, zombiesCount}, std::pair{ZMB::MediumBoss, mediumBossCount},
                                      std::pair{ZMB::Boss, bossCount}}) {
        // Adds up the tiers so far, less the kills. With 10 zombies, 2 medium bosses and 11 kills,
        // the first tier gives -1 and the second 1, so at most one medium boss comes.
        left += total;
        zCountOneWave = Table::getZombieCount(curWave, tier, curSelectLevel);
        if (const int count = std::min(left, zCountOneWave); count > 0)
            return spawnTier(tier, count, points);
    }
}

void ZombieQModeManager::spawnTier(ZMB tier, int count, const Points& points)
{
    if (tier == ZMB::Boss)
        QDT::qdt->ShowWarning();
    // A place is picked anew for each zombie, so two may start at the same point.
    for (int i = count; i > 0; --i)
        spawn(templateOf(tier), tier, Random::pick(points)->position()).ChangeRoleState(RoleState::FindingDestroyObj);
}

void ZombieQModeManager::CheckQZombies()
{
    if (Census::of(zombiesList).alive == 0)
        nextWaveOrWin();
}

// Adds a boss outside the wave plan, from the first template whatever the level. He wanders or
// heads for his target with even chance, and the wave is not over until he is dead too.
void ZombieQModeManager::ddd()
{
    ZombieQ& boss = spawn(bosss.at(0), ZMB::Boss, Random::pick(spawnPoints())->position());
    boss.ChangeRoleState(Random::integer(0, 2) == 0 ? RoleState::RandomWalk : RoleState::FindingDestroyObj);
}

// The table is told the length of the list, and the index it returns must lie within it.
const Template& ZombieQModeManager::templateOf(ZMB tier) const
{
    if (tier == ZMB::Zombie)
        return zombies1.at(Table::getZombieType(curSelectLevel, int(zombies1.size())));
    if (tier == ZMB::MediumBoss)
        return zombies2.at(Table::getMediumBoss(curSelectLevel, int(zombies2.size())));
    return bosss.at(Table::getBoss(curSelectLevel, int(bosss.size())));
}

// Leaves the role state to the caller, since spawnTier() and ddd() choose it differently.
ZombieQ& ZombieQModeManager::spawn(const Template& kind, ZMB tier, Vec3 position)
{
    ZombieQ& zombie = *kind.instantiate(position, Quat()).get<ZombieQ>();
    Role::targetThePlayer();
    zombie.zmb = tier;
    zombie.zType = tier == ZMB::Zombie ? ZType::Zombie1 : tier == ZMB::MediumBoss ? ZType::Zombie2 : ZType::Boss;
    zombie.roarTime = tier == ZMB::Boss ? Vec2(1, 4) : Vec2(7, 15);
    if (tier == ZMB::Boss)
        zombie.SetReachTargetDistance(bossReach);
    // The census sees only this list, so a zombie left out would not keep the wave going.
    zombiesList.push_back(zombie);
    return zombie;
}

} // namespace kf
