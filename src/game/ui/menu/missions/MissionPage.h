#pragma once

#include "engine/scene/Object.h"
#include "game/core/campaign/MapManagerR.h"
#include "game/ui/menu/missions/MissionsClick.h"

#include <array>

namespace kf {

class Label;
class Selectable;
class Slider;

/// The store's page for choosing the map, the mode, and the level or the opposition.
class MissionPage {
public:
    static constexpr int levelCount = 9;
    static constexpr std::array<std::string_view, 3> modeButtons{"01CompetitiveBtn", "02BreakBombBtn",
                                                                 "03RescueHostageBtn"};

    /// Each has a part "lock COIN" with the label "Result".
    std::array<Ref<Selectable>, MapManagerR::mapCount> maps;
    std::array<Ref<Selectable>, modeButtons.size()> selectModes;
    Ref<Label> modeDesc;

    /// Holds "Level1" to "Level9", each with "Num1", "Background", "Lock" and "Stars1" to "Stars3".
    Ref<Object> level;
    /// The arrows that turn the grid's pages.
    Ref<Object> lr;
    Color lockedTint{1}, openTint{1}, markedTint{1};

    Ref<Object> gangsterAndAiSet;
    Ref<Label> eCount;
    Ref<Slider> eAiSlider;
    /// Shows the skill that will be played: a slider between two points plays the lower one.
    Ref<Label> eAiLevel;

    /// Of the level grid, from 0.
    int curPage = 0;
    int curSelectLevel = 1;

    void show(bool bSelectedLevel);
    void ShowMode();
    void ShowSelectedMode(int index);
    void ShowAiAndECount();
    void ShowMapsInfo(bool bSelectedLevel);
    void AiSliderChange();
    Click respond(std::string_view name);

private:
    void showMaps();
    void showAi() const;
    void showLevelButton(const Object& button, int number, int reached);
    void chooseMap(int number);
    void chooseLevel(int number);
    Click turnPage(int by);
    Click changeEnemyCount(int by);
};

} // namespace kf
