#pragma once

#include "engine/scene/Component.h"
#include "game/core/GameState.h"
#include "game/ui/framework/BtnClick.h"

#include <string>

namespace kf {

class Label;
class Sprite;

/// The grid of the current map's sniper levels, inside the store's frame. Its pages go on without end.
class LevelS : public Component {
public:
    static constexpr int levelCount = 12;
    static constexpr std::string_view reachedSprite = "box5", lockedSprite = "6", selectedSprite = "box6";

    static inline Ref<LevelS> levelScript;
    /// The level that is highlighted, and that "Play" starts.
    static inline int curSelectLevel = -1;
    static inline std::string LScene = "map";

    Ref<Object> levelObj;
    Ref<Sprite> map;
    Ref<Label> mapName;
    Ref<Object> loading;
    /// The parent of the buttons "Level1" to "Level12".
    Ref<Object> level;

    LevelS();

    /// Hiding leaves the state to the screen that opens next.
    void ShowLevelS(bool show);
    /// Highlights the level tapped last, or else the highest one reached.
    void ShowLevel(bool bSelectedLevel);
    void LevelBtnResponse(std::string_view name = BtnClick::btnname);
    static void ShowLoading();
    static Routine loadScene();

private:
    void onCreate() override { levelScript = this; }
    void turnPage(int pages);
    void select(int number);
    int levelOn(int button) const { return button + levelCount * curPage; }

    /// The tab that "Back" returns to.
    GameState preState = GameState::MAP;
    int curPage = 0;
    int selectedLevel = 1;
};

} // namespace kf
