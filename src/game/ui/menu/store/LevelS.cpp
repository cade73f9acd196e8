/*
 * Draws twelve level buttons at a time and starts the level that is highlighted. ShowLevel() works
 * out the highlight and redraws the page; opening, turning pages and tapping a level all go
 * through it. "Play" copies the highlighted number to GangsterManagerS before loading begins.
 * Names the grid does not know are passed to the store that frames it.
 */
#include "game/ui/menu/store/LevelS.h"

#include "engine/platform/Log.h"
#include "engine/platform/Text.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/core/GameR.h"
#include "game/core/campaign/MapManagerR.h"
#include "game/core/campaign/ModeManagerR.h"
#include "game/enemies/modes/GangsterManagerS.h"
#include "game/ui/framework/BtnClick.h"
#include "game/ui/menu/dialogs/Parts.h"
#include "game/ui/menu/store/Store.h"

namespace kf {

namespace {

int campaignLevel()
{
    // The map index counts from 1 and the mode's levels from 0, so map 1 reads entry 0.
    return GameR::modeManager->getSniperModeLevel(GameR::mapManager->curMapIndex - 1);
}

} // namespace

LevelS::LevelS()
{
    BtnClick::route(GameState::LEVEL, *this, [this] { LevelBtnResponse(); });
}

void LevelS::ShowLevelS(bool show)
{
    if (show) {
        loading->setActive(false);
        Store::storeScript->closePanels();
        // Only a tab is remembered. Coming from a dialog keeps the earlier tab, so "Back" does not
        // lead to a dialog's state.
        if (Store::isTab(GameR::gameState))
            preState = GameR::gameState;
        GameR::SetGameState(GameState::LEVEL);
        mapName->text = GameR::mapManager->GetCurMap().name;
        map->spriteName = GameR::mapManager->curSceneName();
        // The grid opens on its first page whatever was reached: with level 15 reached, buttons 1
        // to 12 all look reached and the highlight lies on the next page.
        curPage = 0;
        ShowLevel(false);
    }
    levelObj->setActive(show);
}

void LevelS::ShowLevel(bool bSelectedLevel)
{
    const int reached = campaignLevel();
    curSelectLevel = bSelectedLevel ? selectedLevel : reached;
    for (int i = 1; i <= levelCount; ++i) {
        // On page 1, button 3 stands for level 3 + 12 * 1 = 15.
        const int number = levelOn(i);
        const Object& button = Parts::find(*level, "Level" + toText(i));
        Parts::setText(button, "Label", toText(number));
        // The highlight is tested first, because the selected level is also a reached one.
        button.get<Sprite>()->spriteName = number == curSelectLevel ? selectedSprite
                                           : number <= reached      ? reachedSprite
                                                                    : lockedSprite;
    }
}

void LevelS::LevelBtnResponse(std::string_view name)
{
    if (name == "Pre") {
        turnPage(-1);
    } else if (name == "Next") {
        turnPage(1);
    } else if (const std::optional<int> button = Parts::numberOf(name, "Level", levelCount)) {
        select(levelOn(*button));
    } else if (name == "Back") {
        ShowLevelS(false);
        Store::storeScript->ShowStore(true, preState);
    } else if (name == "Play") {
        // The match side reads its own copy of the number, so it has to be set before loading
        // starts.
        GangsterManagerS::curSelectLevel = curSelectLevel;
        ShowLoading();
    } else if (Store::storeScript->StoreBtnResponse(name) == Store::switchedTab) {
        ShowLevelS(false);
    }
}

void LevelS::turnPage(int pages)
{
    // There is a first page but no last one.
    if (curPage + pages < 0)
        return;
    curPage += pages;
    // Turning a page drops a tapped choice: the highlight, and with it what "Play" starts, goes
    // back to the highest level reached.
    ShowLevel(false);
}

void LevelS::select(int number)
{
    Log::info("selectedLevel:{}", number);
    // A level above the highest one reached is locked, and tapping it leaves the selection alone.
    if (number > campaignLevel())
        return;
    Log::info("selectedLevel:{}", selectedLevel);
    selectedLevel = number;
    ShowLevel(true);
}

void LevelS::ShowLoading()
{
    Store::ShowLoading();
}

Routine LevelS::loadScene()
{
    return Store::holdMapLoad(&LScene);
}

} // namespace kf
