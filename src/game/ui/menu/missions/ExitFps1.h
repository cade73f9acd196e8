#pragma once

#include "game/ui/framework/Dialog.h"

namespace kf {

/// Asks before quitting.
class ExitFps1 : public Dialog {
public:
    static inline Ref<ExitFps1> exitScript;

    ExitFps1() : Dialog(GameState::EXIT) { }

    void ShowExit() { open(); }
    void OnClick();

private:
    void onCreate() override { exitScript = this; }
};

} // namespace kf
