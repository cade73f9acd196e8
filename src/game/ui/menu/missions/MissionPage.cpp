#include "game/ui/menu/missions/MissionPage.h"

#include "engine/platform/Log.h"
#include "engine/platform/Text.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "game/core/GameR.h"
#include "game/core/Saturated.h"
#include "game/core/campaign/ModeManagerR.h"
#include "game/enemies/modes/BreakBombModeManager.h"
#include "game/enemies/modes/GangsterQModeManager.h"
#include "game/enemies/modes/HostageRescueModeManager.h"
#include "game/ui/framework/Selectable.h"
#include "game/ui/menu/dialogs/Parts.h"
#include "game/ui/menu/dialogs/Shop.h"

#include <algorithm>

namespace kf {

namespace {

/// In the order of their buttons.
constexpr std::array modes{GameMode::CompetitiveMode, GameMode::BreakBomb, GameMode::HostageRescue};
constexpr float highestAi = 100;
constexpr int fewestEnemies = 2;
/// The maps after these may have to be bought.
constexpr int freeMaps = 2;

GameMode currentMode()
{
    return GameR::modeManager->curMode;
}

/// The level that the current mode will play; null for a mode without the grid.
int* levelToPlay()
{
    if (currentMode() == GameMode::BreakBomb)
        return &BreakBombModeManager::curSelectLevel;
    return currentMode() == GameMode::HostageRescue ? &HostageRescueModeManager::curSelectLevel : nullptr;
}

int levelReached()
{
    const int map = GameR::mapManager->curMapIndex - 1;
    if (currentMode() == GameMode::BreakBomb)
        return GameR::modeManager->getBombBreakModeLevel(map);
    return currentMode() == GameMode::HostageRescue ? GameR::modeManager->getHostageRescueModeLevel(map) : 1;
}

} // namespace

void MissionPage::show(bool bSelectedLevel)
{
    ShowMode();
    showMaps();
    // A mode that this page does not choose leaves the grid and the competitive settings as they stand.
    const bool hasLevels = levelToPlay();
    if (!hasLevels && currentMode() != GameMode::CompetitiveMode)
        return;
    level->setActive(hasLevels);
    lr->setActive(hasLevels);
    gangsterAndAiSet->setActive(!hasLevels);
    if (hasLevels)
        ShowMapsInfo(bSelectedLevel);
    else
        ShowAiAndECount();
}

void MissionPage::ShowMode()
{
    const auto mode = std::ranges::find(modes, currentMode());
    if (mode == modes.end())
        return;
    modeDesc->text = *mode == GameMode::CompetitiveMode ? "SET COUNT AND AI" : "CHOOSE LEVEL";
    ShowSelectedMode(int(mode - modes.begin()));
}

void MissionPage::ShowSelectedMode(int index)
{
    Parts::selectOnly(selectModes, index);
}

void MissionPage::showMaps()
{
    Parts::selectOnly(maps, GameR::mapManager->curMapIndex - 1);
    for (const MapR& map : GameR::mapManager->maps) {
        Parts::show(maps[map.index]->object(), "lock COIN", !map.Active());
        Parts::setText(maps[map.index]->object(), "Result", toText(map.price));
    }
}

void MissionPage::ShowAiAndECount()
{
    eCount->text = toText(GangsterQModeManager::eCount);
    // Setting the slider reports back, and the trip through a fraction can lose a point.
    const int ai = GangsterQModeManager::ai;
    eAiSlider->setValue(float(ai) / highestAi);
    GangsterQModeManager::ai = ai;
    showAi();
}

void MissionPage::AiSliderChange()
{
    GangsterQModeManager::ai = int(eAiSlider->value() * highestAi);
    showAi();
}

void MissionPage::showAi() const
{
    if (eAiLevel)
        eAiLevel->text = toText(GangsterQModeManager::ai);
}

void MissionPage::ShowMapsInfo(bool bSelectedLevel)
{
    const int reached = levelReached();
    Log::info("modelevelmodelevelmodelevelmodelevelmodelevel:{}", reached);
    int* const toPlay = levelToPlay();
    if (toPlay && !bSelectedLevel)
        *toPlay = reached;
    curSelectLevel = toPlay ? *toPlay : reached;
    for (int i = 1; i <= levelCount; ++i)
        showLevelButton(*level->find("Level" + toText(i)), i + levelCount * curPage, reached);
}

void MissionPage::showLevelButton(const Object& button, int number, int reached)
{
    constexpr std::string_view stars[] = {"Stars1", "Stars2", "Stars3"};
    const bool open = number <= reached;
    if (!open)
        Log::info("LevelLock");
    Parts::setText(button, "Num1", toText(number));
    Parts::show(button, "Lock", !open);
    const int map = GameR::mapManager->curMapIndex - 1;
    Parts::showFirst(button, stars, open ? GameR::modeManager->getStars(currentMode(), map, number) : 0);
    Log::info("curSelectLevelcurSelectLevelcurSelectLevelcurSelectLevel:{}", curSelectLevel);
    button.find("Background")->get<Sprite>()->color = number == curSelectLevel ? markedTint
                                                      : open                   ? openTint
                                                                               : lockedTint;
}

Click MissionPage::respond(std::string_view name)
{
    if (name == "PreBtn" || name == "NextBtn")
        return turnPage(name == "NextBtn" ? 1 : -1);
    if (name == "Add" || name == "Reduce")
        return changeEnemyCount(name == "Add" ? 1 : -1);

    if (const auto button = std::ranges::find(modeButtons, name); button != modeButtons.end()) {
        GameR::modeManager->setCurMode(modes[button - modeButtons.begin()]);
        show(false);
    } else if (const auto map = Parts::numberOf(name, "mission", MapManagerR::mapCount)) {
        chooseMap(*map);
    } else if (const auto slot = Parts::numberOf(name, "Level", levelCount)) {
        chooseLevel(*slot + levelCount * curPage);
    }
    return Click::Audible;
}

void MissionPage::chooseMap(int number)
{
    MapR& map = GameR::mapManager->GetMapByIndex(number - 1);
    if (number > freeMaps && !map.Active()) {
        if (Shop::Buy(1, int(map.price), true) < 1)
            return;
        map.setActive(true);
    }
    GameR::mapManager->SetCurMapIndex(number);
    show(false);
}

void MissionPage::chooseLevel(int number)
{
    Log::info("level:{}", number);
    if (number > levelReached())
        return;
    if (int* const toPlay = levelToPlay())
        *toPlay = number;
    show(true);
}

Click MissionPage::turnPage(int by)
{
    if (curPage + by < 0)
        return Click::Silent;
    curPage += by;
    show(false);
    return Click::Audible;
}

Click MissionPage::changeEnemyCount(int by)
{
    const int count = saturatedSum(GangsterQModeManager::eCount, by);
    if (by < 0 && count < fewestEnemies)
        return Click::Silent;
    eCount->text = toText(GangsterQModeManager::eCount = count);
    return Click::Audible;
}

} // namespace kf
