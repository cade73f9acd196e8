/*
 * Carries a match from one wave to the next. A reported death raises the mode's counters, then the
 * mode takes its census and calls back for the next wave or the win.
 */
#include "game/enemies/modes/WaveManager.h"

#include "engine/platform/Log.h"
#include "engine/platform/Text.h"
#include "engine/scene/Time.h"
#include "game/core/GameManagerR.h"
#include "game/core/GameR.h"
#include "game/core/PlayerR.h"
#include "game/enemies/Combat.h"
#include "game/ui/match/PlayUI.h"
#include "game/ui/match/QDT.h"

namespace kf {

namespace {
constexpr float pauseBetweenWaves = 3;
}

void WaveManager::reportKill(bool head)
{
    tally.headshots += head;
    // Must come before the census, which works out from this count how many enemies are left.
    ++tally.killedCount;
    takeCensus();
    PlayUI::playUIScript->updatePlayData();
}

void WaveManager::beginMatch()
{
    tally.playTime = Time::now();
    tally.curWave = tally.headshots = tally.killedCount = 0;
    profile().shootCount = profile().shoothited = 0;
}

void WaveManager::beginWave()
{
    GameR::gameManager->ClearAll();
    // Raised before it is shown, so the first wave after beginMatch() is number 1.
    QDT::qdt->ShowRounds(toText(++tally.curWave));
}

void WaveManager::nextWaveOrWin()
{
    if (enemiesLeft() > 0)
        after(pauseBetweenWaves, [this] { makeWave(); });
    else
        Combat::win(*this);
}

void WaveManager::logProgress(const Census& census) const
{
    Log::info("Left Gangsters Count:{}", census.alive);
    Log::info("killedCount:{}", tally.killedCount);
    Log::info("gangstersCount:{}", enemyTotal());
}

} // namespace kf
