#pragma once

#include "game/ui/framework/BtnClick.h"
#include "game/ui/framework/Dialog.h"

namespace kf {

/// Asks before the game is left.
class Exit : public Dialog {
public:
    static inline Ref<Exit> exitScript;

    /// The panel with the buttons, and the one with only a label.
    Ref<Object> exitObj2, exitLabel;
    /// The buttons of the full form.
    Ref<Object> rate, exit;

    Exit();

    void ShowExit(bool show, bool full);
    void ShowExitLabel();
    void ResponseExitBtn(std::string_view name = BtnClick::btnname);

private:
    void onCreate() override { exitScript = this; }
    void showButtons(bool shown);
};

} // namespace kf
