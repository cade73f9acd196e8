/*
 * Runs a sniper match as a chain: the start resets the counters and announces a wave, the wave
 * arrives after a short notice, and the death of its last gangster announces the next one or wins.
 * The kills so far and the level's total decide how many may still come. Apart from this chain, a
 * check on each frame decides when a wounded player gets a medical kit.
 */
#include "game/enemies/modes/GangsterManagerS.h"

#include "engine/math/Random.h"
#include "engine/platform/Log.h"
#include "engine/platform/Text.h"
#include "engine/scene/Time.h"
#include "game/core/Clearing.h"
#include "game/core/GamePlayR.h"
#include "game/core/GameR.h"
#include "game/core/PlayerR.h"
#include "game/core/Tags.h"
#include "game/core/campaign/MapManagerR.h"
#include "game/core/campaign/Numerical.h"
#include "game/core/sound/GameSoundResPlayR.h"
#include "game/enemies/Combat.h"
#include "game/enemies/sniper/GangsterS.h"
#include "game/ui/match/PlayUI.h"
#include "game/ui/match/QDT.h"

namespace kf {

namespace {
constexpr int mostGangsters = 500;
constexpr int smallestWave = 4;
constexpr int largestWave = 5;
constexpr float waveNotice = 3;
constexpr float medicalInterval = 10;
/// A draw of 0 to 9 above this drops a kit: four times in ten.
constexpr int medicalAbove = 5;
constexpr float woundedBlood = 70;
} // namespace

void GangsterManagerS::makeGangsters()
{
    GangsterS::bLookDownMap = GameR::mapManager->curSpot().lookDown;
    profile().shootCount = profile().shoothited = 0;
    timeLimit = NumericalBreakBombModeManager::getTimeLimit(curSelectLevel);
    playTime = Time::now();
    PlayUI::playUIScript->StartShowTime();

    GangsterS::gangsterPoints.clear();
    GangsterS::hidePoints.clear();
    GangsterS::crossFireState = CrossFireState::NO_CrossFire;
    curWave = gCountKilled_DefaultMode = headshots = 0;
    // Level 6 sends 7 gangsters; from level 499 on the number stays at 500.
    gCountOneLevel_DefaultMode = std::min(curSelectLevel + 1, mostGangsters);
    makeGangstersWaveDefaultMode();
}

void GangsterManagerS::makeGangstersWaveDefaultMode()
{
    // The size is still the last wave's, so the very first wave has no fighter and all of it runs for cover.
    const float most = std::min(float(curSelectLevel) * 0.1f + 1, float(gCountOneWave_DefaultMode));
    // The cast drops the fraction: at level 15, after a wave of five, the draw lies between 1 and
    // 2.5 and gives one or two fighters.
    GangsterS::fightingGCount = int(Random::real(1, most));
    QDT::qdt->ShowRounds(toText(++curWave));
    GamePlayR::gameSoundResPlay->PlayNextWave();
    after(waveNotice, [this] { makeGangstersWaveDelay(); });
}

void GangsterManagerS::makeGangstersWaveDelay()
{
    // The upper bound is not drawn itself, hence the + 1.
    gCountOneWave_DefaultMode = Random::integer(smallestWave, largestWave + 1);
    // The last wave takes what is left: with 7 in the level and 5 killed, 2 come even if 4 were
    // drawn.
    const int count = std::min(gCountOneLevel_DefaultMode - gCountKilled_DefaultMode, gCountOneWave_DefaultMode);
    GangsterS::ResetGangster();
    clearDieGangsters();
    Log::info("GangstersPoint{}", GameR::mapManager->GetCurMapIndex());
    MapPoints::eachDrawn(MapPoints::below(MapPoints::inArea(MapPoints::Free)), count,
                         [this](Vec3 place) { gangster.instantiate(place, Quat()); });
}

void GangsterManagerS::clearDieGangsters()
{
    destroyTagged({Tags::GangstersDeath, Tags::Gangsters});
}

void GangsterManagerS::MakeMedical()
{
    if (!GameR::playing())
        return;
    // Zero means that the clock has not started, so the first interval counts from the first frame
    // of play.
    if (makeMedicalTime == 0)
        makeMedicalTime = Time::now();
    if (Time::now() - makeMedicalTime > medicalInterval) {
        // A kit once won stays due through later draws, until the player is wounded enough to get
        // it.
        bMakeMedical |= Random::integer(0, 10) > medicalAbove;
        makeMedicalTime = Time::now();
    }
    if (bMakeMedical && profile().blood > 0 && profile().blood <= woundedBlood) {
        // Used up even if placeMedical() then places nothing, because a kit still lies there or
        // the area has no place for one.
        bMakeMedical = false;
        placeMedical();
    }
}

void GangsterManagerS::placeMedical() const
{
    const Ref<Object> place = MapPoints::inArea(MapPoints::Medical);
    if (place && !Object::findWithTag(Tags::Medical))
        medical.instantiate(place->position(), place->rotation());
}

void GangsterManagerS::reportKill(bool head)
{
    headshots += head;
    ++gCountKilled_DefaultMode;
    PlayUI::playUIScript->updatePlayData();
    // Another gangster of the wave still stands. The dead one must have lost this tag before the
    // call, or the wave would not end.
    if (Object::findWithTag(Tags::Gangsters))
        return;
    if (gCountKilled_DefaultMode < gCountOneLevel_DefaultMode)
        makeGangstersWaveDefaultMode();
    else
        Combat::win(*this);
}

} // namespace kf
