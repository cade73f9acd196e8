/*
 * Keeps the game state in step with dialogs that cover one another. Each stores in preState the
 * state to return to, so open dialogs form a chain, and leaveChain takes this one out of it before
 * it moves to the top or goes. root must exist before open, close or hide is called.
 */
#include "game/ui/framework/Dialog.h"

#include "engine/scene/Template.h"
#include "engine/widgets/Tween.h"
#include "game/core/GameR.h"
#include "game/ui/framework/BtnClick.h"
#include "game/ui/framework/PanelAll.h"

namespace kf {

namespace {
std::vector<Ref<Dialog>> dialogs;
}

Dialog::Dialog(GameState state) : ownState(state)
{
    std::erase_if(dialogs, [](const Ref<Dialog>& dialog) { return !dialog; });
    dialogs.emplace_back(this);
}

Dialog::Dialog(GameState state, std::function<void()> response) : Dialog(state)
{
    BtnClick::route(state, *this, std::move(response));
}

void Dialog::dismissAll()
{
    // A copy, because dismiss is virtual and may create a dialog, which changes the list.
    for (const Ref<Dialog>& dialog : std::vector(dialogs)) {
        if (dialog && dialog->isOpen())
            dialog->dismiss();
    }
}

void Dialog::createRoot(std::string_view templatePath)
{
    if (root)
        return;
    root = Templates::at(templatePath).instantiate(PanelAll::GetPanelAll());
    hide();
}

void Dialog::open()
{
    if (GameR::gameState != ownState) {
        // Say A lies over MENU and B over A. Opening A again makes B return to MENU and A return
        // to B, so closing both ends in MENU and not in a loop.
        leaveChain();
        preState = GameR::gameState;
    }
    GameR::SetGameState(ownState);
    // Of two panels of one depth, the one shown last is in front.
    hide();
    root->setActive(true);
    if (const Ref<Tween> opening = root->getInChildren<Tween>())
        opening->replay();
}

void Dialog::close()
{
    // Closed from beneath another dialog, it leaves the state to the one on top.
    if (GameR::gameState == ownState || !leaveChain())
        GameR::SetGameState(preState);
    hide();
}

void Dialog::hide()
{
    root->setActive(false);
}

bool Dialog::leaveChain()
{
    bool covered = false;
    for (const Ref<Dialog>& other : dialogs) {
        if (other && other.get() != this && other->isOpen() && other->preState == ownState) {
            other->preState = preState;
            covered = true;
        }
    }
    return covered;
}

} // namespace kf
