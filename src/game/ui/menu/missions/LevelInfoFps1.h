#pragma once

#include "game/ui/framework/Dialog.h"

namespace kf {

class Label;

/// The briefing of a bomb or hostage level.
class LevelInfoFps1 : public Dialog {
public:
    static inline Ref<LevelInfoFps1> levelInfoFps1;

    Ref<Label> task, task2;

    LevelInfoFps1() : Dialog(GameState::LEVELINFO) { }

    void ShowLevelInfo(bool show);
    void OnClick();

private:
    void onCreate() override { levelInfoFps1 = this; }
    void showTasks(std::string objective, int count, int gangsters);
};

} // namespace kf
