#pragma once

#include "game/ui/menu/tabbed/Rows.h"

namespace kf {

class Grid;
class ScrollView;

/// The zombie campaign's levels, on cards of seven.
class LevelUI : public Component {
public:
    static constexpr int levelsPerCard = 7;

    static inline Ref<LevelUI> levelUIScript;

    Ref<Object> levelUI;
    /// A card has the slots "Level1" to "Level7", each with "LevelSprite", "LevelNum" and "StarTrough".
    Rows mapsArray;
    Ref<Grid> uiGrid;
    /// Opening the grid leaves it scrolled where it stood.
    Ref<ScrollView> sv;
    /// Marks the selected level.
    Ref<Object> selected;

    void ShowLevel(bool bShow);
    void CreateMap();
    void ShowMapsInfo();
    void ClearMaps();
    void LevelBtnResponse();

private:
    void onCreate() override { levelUIScript = this; }
    void showSlot(const Object& slot, int level);
    void choosePressedLevel();
};

} // namespace kf
