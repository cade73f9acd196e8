#pragma once

#include "game/ui/framework/Dialog.h"

namespace kf {

class Label;

/// The briefing of the selected zombie level.
class LevelInfoUI : public Dialog {
public:
    static inline Ref<LevelInfoUI> levelInfoUIScript;

    Ref<Label> title, task1, task2, task3;

    LevelInfoUI() : Dialog(GameState::LEVELSELECT) { }

    void ShowLevelInfo();
    void LevelSelectedBtnResponse();

private:
    void onCreate() override { levelInfoUIScript = this; }
};

} // namespace kf
