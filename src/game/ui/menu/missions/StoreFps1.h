#pragma once

#include "game/core/GameState.h"
#include "game/ui/menu/missions/ArmoryPage.h"
#include "game/ui/menu/missions/MissionPage.h"
#include "game/ui/menu/missions/OptionsPage.h"

namespace kf {

/// The missions set's store: five pages under a row of tabs.
class StoreFps1 : public Component {
public:
    enum Page { Missions, Weapons, Coins, Rankings, Settings, PageCount };
    static constexpr int rankedMaps = 4;

    static inline Ref<StoreFps1> storeScript;

    Ref<Object> storeFps1;
    std::array<Ref<Object>, PageCount> pages;
    std::array<Ref<Selectable>, PageCount> selectedTab;
    Ref<Label> coins;

    MissionPage missions;
    ArmoryPage armory;
    OptionsPage options;
    /// For each map: the bomb and hostage levels reached, and the competitive wins.
    std::array<Ref<Label>, rankedMaps> levelModes, hostageModes, customModes;

    StoreFps1();

    /// Marks the highest level reached, or with `bSelectedLevel` the one that was chosen.
    void ShowLevel(bool bSelectedLevel);
    void ShowWp();
    void ShowShop();
    void ShowRank();
    void ShowSetting();
    /// Opens the page of a tab's button. False for any other name.
    bool openPage(std::string_view button);
    void HideAll();
    void ShowSelectedTab(int tab);
    void updateStoreFps1();

    // The pages' own operations, under the store's name as the scene's bindings know them.
    void ShowMode() { missions.ShowMode(); }
    void ShowSelectedMode(int index) { missions.ShowSelectedMode(index); }
    void ShowAiAndECount() { missions.ShowAiAndECount(); }
    void ShowMapsInfo(bool bSelectedLevel) { missions.ShowMapsInfo(bSelectedLevel); }
    void AiSliderChange() { missions.AiSliderChange(); }
    void SensitivityChange() { options.SensitivityChange(); }
    void SmoothSpeedChange() { options.SmoothSpeedChange(); }
    /// Saves the settings and starts the match.
    void ShowProgressUI();
    void OnClick();

private:
    void onCreate() override;
    void show(Page page, GameState state);
    Click respond(const std::string& name);
    Click getFreeCoins();
    void play();

    Page shown = Missions;
};

} // namespace kf
