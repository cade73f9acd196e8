/*
 * Starts a bomb match by zeroing the tally, reading the level's numbers and sending the first
 * wave. Placing bombs is a step of its own.
 */
#include "game/enemies/modes/BreakBombModeManager.h"

#include "game/core/campaign/Numerical.h"
#include "game/enemies/MapPoints.h"
#include "game/ui/match/PlayUI.h"

namespace kf {

void BreakBombModeManager::CreateQGangsters()
{
    bombsList.clear();
    beginMatch();
    // Must be set before CreateQG(), which limits the wave to the gunmen left of this total.
    gangstersCount = NumericalBreakBombModeManager::getGangstersCount(curSelectLevel);
    timeLimit = NumericalBreakBombModeManager::getTimeLimit(curSelectLevel);
    needBreakBombCount = NumericalBreakBombModeManager::getNeedBreakBombCount(curSelectLevel);
    hasBreakedBombCount = 0;
    CreateQG();
    PlayUI::playUIScript->StartShowTime();
}

void BreakBombModeManager::CreateBombs()
{
    const Points points = MapPoints::below(MapPoints::onMap(MapPoints::Objectives));
    MapPoints::eachDrawn(points, needBreakBombCount,
                         [this](Vec3 place) { bombsList.push_back(bombPref.instantiate(place)); });
}

} // namespace kf
