/*
 * Sends waves of gunmen and keeps their roles filled. A new wave gets its first census at once,
 * and each death brings another. The census either finds the whole match killed, schedules a wave
 * when the current one is dead, or hands open roles to the living.
 */
#include "game/enemies/modes/GunmanModeManager.h"

#include "engine/math/Random.h"
#include "engine/platform/Log.h"
#include "game/core/GamePlayR.h"
#include "game/core/GameR.h"
#include "game/core/campaign/MapManagerR.h"
#include "game/core/campaign/NumericalFactory.h"
#include "game/core/sound/GameSoundResPlayR.h"
#include "game/enemies/gunman/Terrorist.h"
#include "game/ui/match/PlayUI.h"

namespace kf {

namespace {
constexpr int smallestWave = 2;
constexpr int largestWave = 5;
} // namespace

void GunmanModeManager::CreateQG()
{
    beginWave();
    gangstersList.clear();
    GamePlayR::gameSoundResPlay->PlayNextWave();

    gCountOneWave = Random::integer(smallestWave, largestWave + 1);
    drawQuotas(skill, gCountOneWave);
    // With a total of 7 and 5 killed, 2 gunmen come even if the wave size was drawn as 4.
    const int count = std::min(enemiesLeft(), gCountOneWave);
    Log::info("One Wave Gangster Count:{}", gCountOneWave);
    Log::info("fightingGCount:{}", fightingGCount);
    Log::info("randomWalkGCount:{}", randomWalkGCount);
    Log::info("hideGCount:{}", hideGCount);
    Log::info("Make Gangster Cur Map:{}", GameR::mapManager->GetCurMapIndex());
    Log::info("Cur Wave gCount:{}", count);

    const Points gPoints = MapPoints::below(MapPoints::onMap(MapPoints::Free));
    // Leaves out the census too: with nobody alive it would schedule wave after wave.
    if (gPoints.empty())
        return;
    MapPoints::eachDrawn(gPoints, count, [this](Vec3 place) { MakeGangsters(place); });
    CheckQGangsters();
}

void GunmanModeManager::CheckQGangsters()
{
    const Census census = Census::of(gangstersList);
    logProgress(census);
    // Comes first because a mode may answer the last death in its own way, as the hostage mode
    // does while captives remain.
    if (CheckQGangsters2())
        return onAllKilled();
    // Gunmen of the match are still left at this point, so this call schedules a wave and does not
    // win.
    if (census.alive == 0)
        nextWaveOrWin();
    logRoles(census);
    CheckAI(census);
    PlayUI::playUIScript->updatePlayData();
}

bool GunmanModeManager::CheckQGangsters2() const
{
    return Census::of(gangstersList).alive == 0 && enemiesLeft() <= 0;
}

void GunmanModeManager::CheckAI(const Census& census)
{
    assignRoles(gangstersList, census, RoleState::Fighting);
}

void GunmanModeManager::MakeGangsters(Vec3 position)
{
    Terrorist& gunman = spawnGunman(position);
    NumericalFactory::EquipZombieNumerical(gunman, false);
    gangstersList.push_back(gunman);
}

} // namespace kf
