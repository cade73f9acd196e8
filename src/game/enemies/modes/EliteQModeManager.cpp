/*
 * Runs waves that mix gunmen and zombies, kept in one list. Each enemy's kind is drawn when he is
 * placed. A census after each death schedules the next wave once nobody is alive, and tops up the
 * roles of those who are.
 */
#include "game/enemies/modes/EliteQModeManager.h"

#include "engine/math/Random.h"
#include "engine/platform/Log.h"
#include "game/core/campaign/NumericalFactory.h"
#include "game/enemies/gunman/Terrorist.h"
#include "game/enemies/zombie/ZombieQ.h"

namespace kf {

namespace {
// So large that enemiesLeft() stays above zero in play and nextWaveOrWin() goes on with another
// wave.
constexpr int endless = 10'000'000;
constexpr int gunmenInTen = 3;
} // namespace

void EliteQModeManager::CreateQGAndZ()
{
    beginMatch();
    gzCount = endless;
    CreateQGZ();
    CheckQAndC();
}

void EliteQModeManager::CreateQGZ()
{
    beginWave();
    gzCountOneWave = NumericalEliteModeManager::getZORGCount(curWave);
    drawQuotas(ai, gzCountOneWave);
    const int count = std::min(enemiesLeft(), gzCountOneWave);
    for (const int number : {randomWalkGCount, hideGCount, count})
        Log::info("{}", number);
    MapPoints::eachDrawn(MapPoints::below(MapPoints::onMap(MapPoints::Free)), count,
                         [this](Vec3 place) { MakeGAndZ(place); });
}

void EliteQModeManager::CheckQAndC()
{
    // Searching for the player fills the fighting quota here, so this must be the same state that
    // CheckAI() hands out.
    const Census census = Census::of(gzList, RoleState::FindingPlayer);
    logProgress(census);
    if (census.alive == 0)
        nextWaveOrWin();
    logRoles(census);
    CheckAI(census);
}

void EliteQModeManager::CheckAI(const Census& census)
{
    assignRoles(gzList, census, RoleState::FindingPlayer);
}

void EliteQModeManager::MakeGAndZ(Vec3 position)
{
    // The draw is 0 to 9, so 0, 1 and 2 give a gunman.
    if (Random::integer(0, 10) < gunmenInTen)
        MakeGangster(position);
    else
        MakeZombie(position);
}

void EliteQModeManager::MakeGangster(Vec3 position)
{
    Terrorist& gunman = spawnGunman(position);
    NumericalFactory::EquipZombieEliteModeNumerical(gunman, false, curWave, gzCountOneWave);
    gzList.push_back(gunman);
}

void EliteQModeManager::MakeZombie(Vec3 position)
{
    // One number picks the template and becomes the type, so the two must be in the same order.
    const int type = Random::integer(0, int(zombies.size()));
    ZombieQ& zombie = *zombies.at(type).instantiate(position, Quat()).get<ZombieQ>();
    Role::targetThePlayer();
    zombie.SetZType(ZType(type));
    gzList.push_back(zombie);
}

} // namespace kf
