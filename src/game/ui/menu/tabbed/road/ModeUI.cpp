/*
 * Runs the mode picker: a mode button stores its mode in modeManager and redraws the highlight
 * from there, and the begin button hands over to AESWComm. The stored mode is the single source
 * for the highlight, so a change of mode has to be followed by ShowSelecteds, as choose does.
 */
#include "game/ui/menu/tabbed/road/ModeUI.h"

#include "engine/platform/Log.h"
#include "game/core/GameR.h"
#include "game/core/campaign/ModeManagerR.h"
#include "game/ui/framework/BtnClick.h"
#include "game/ui/match/GCountAndAiUI.h"
#include "game/ui/menu/dialogs/Parts.h"
#include "game/ui/menu/tabbed/AESWComm.h"
#include "game/ui/menu/tabbed/GiftUI.h"

namespace kf {

void ModeUI::onCreate()
{
    modeUIScript = this;
    ShowMode(GameR::gameState == GameState::MODE);
}

void ModeUI::ShowMode(bool bShow)
{
    modeUI->setActive(bShow);
    if (!bShow)
        return;
    GameR::SetGameState(GameState::MODE);
    ShowSelecteds();
}

void ModeUI::ShowSelecteds()
{
    Parts::selectOnly(selecteds, int(GameR::modeManager->curMode));
}

void ModeUI::ModeBtnResponse()
{
    Log::info("competivebtn");
    const std::string& name = BtnClick::btnname;
    if (name == "competivebtn") {
        choose(GameMode::CompetitiveMode);
        // The count setting may not exist; the mode is chosen all the same.
        if (GCountAndAiUI::gCountAndAiUI)
            GCountAndAiUI::gCountAndAiUI->ShowQAiCountSetting(true);
        Log::info("competivebtn");
    } else if (name == "elitebtn") {
        choose(GameMode::EliteMode);
    } else if (name == "zombiebtn") {
        choose(GameMode::ZombieMode);
    } else if (name == "BeginButtom") {
        begin();
    }
}

void ModeUI::choose(GameMode mode)
{
    GameR::modeManager->setCurMode(mode);
    ShowSelecteds();
}

void ModeUI::begin()
{
    ShowMode(false);
    AESWComm::aeswComm->ShowAESWComm(true);
    // Reading the flag also clears it, so a second start shows no gift unless bGift is set again.
    if (std::exchange(bGift, false))
        GiftUI::giftUIScript->ShowGiftUI();
}

} // namespace kf
