/*
 * Shows the exit question in one of two looks, the buttons or a bare label, of which one is
 * visible at a time. Closing needs no particular form, so the second argument of ShowExit counts
 * only when opening.
 */
#include "game/ui/menu/store/Exit.h"

#include "engine/platform/Application.h"
#include "game/core/GameR.h"
#include "game/ui/framework/BtnClick.h"

namespace kf {

Exit::Exit() : Dialog(GameState::EXIT, [this] { ResponseExitBtn(); }) { }

void Exit::ShowExit(bool show, bool full)
{
    if (!show) {
        // A second request while the question is already open changes nothing, not even its form.
        close();
    } else if (GameR::gameState != GameState::EXIT) {
        open();
        // Brings the buttons back in case ShowExitLabel() left the label showing.
        showButtons(true);
        rate->setActive(full);
        exit->setActive(full);
    }
}

void Exit::ShowExitLabel()
{
    root->setActive(true);
    showButtons(false);
}

void Exit::showButtons(bool shown)
{
    exitObj2->setActive(shown);
    exitLabel->setActive(!shown);
}

void Exit::ResponseExitBtn(std::string_view name)
{
    if (name == "Close" || name == "Rate")
        ShowExit(false, true);
    else if (name == "Exit")
        Application::quit();
}

} // namespace kf
