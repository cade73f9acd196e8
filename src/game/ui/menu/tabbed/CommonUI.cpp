/*
 * Keeps the bar of the tabbed menu up to date and moves the player through the screens before a
 * match. The forward button goes by `GameR::gameState`: from the pages to the recommended
 * equipment, then to the maps, and from there into the game or, in zombie mode, on to the levels
 * and the level's information. Coins and mode are redrawn by `UpdateCommon`, at the start, on the
 * `RefreshCoins` message and when the frame of the pages opens.
 */
#include "game/ui/menu/tabbed/CommonUI.h"

#include "engine/platform/Text.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/core/GameR.h"
#include "game/core/Messages.h"
#include "game/core/PlayerR.h"
#include "game/core/campaign/ModeManagerR.h"
#include "game/enemies/modes/ZombieQModeManager.h"
#include "game/ui/framework/BtnClick.h"
#include "game/ui/menu/tabbed/AESWComm.h"
#include "game/ui/menu/tabbed/GiftUI.h"
#include "game/ui/menu/tabbed/NewPGiftUI.h"
#include "game/ui/menu/tabbed/SmallPanels.h"
#include "game/ui/menu/tabbed/road/LevelInfoUI.h"
#include "game/ui/menu/tabbed/road/LevelUI.h"
#include "game/ui/menu/tabbed/road/MapUI.h"
#include "game/ui/menu/tabbed/road/ModeUI.h"
#include "game/ui/menu/tabbed/road/RecommandEquiped.h"

namespace kf {

namespace {

// Closes the screen that the state names and then opens the mode screen; in a state not listed,
// the mode screen opens without anything being closed first.
void switchMode()
{
    if (GameR::gameState == GameState::RECOMMANDEQUIPED)
        RecommandEquiped::recommandEquipedScript->ShowRecommandEquiped(false);
    else if (GameR::gameState == GameState::WEAPON)
        AESWComm::aeswComm->hidePages();
    else if (GameR::gameState == GameState::MAP)
        MapUI::mapScript->ShowMap(false);
    ModeUI::modeUIScript->ShowMode(true);
}

void leaveMaps()
{
    // Only zombie mode has a level screen on this path, so every other mode starts the game
    // straight from the maps.
    if (GameR::modeManager->curMode != GameMode::ZombieMode)
        return MapUI::mapScript->StartGame();
    MapUI::mapScript->ShowMap(false);
    LevelUI::levelUIScript->ShowLevel(true);
}

void goForward()
{
    // Each step hides its own screen before showing the next. The four page states share one step
    // because they share one frame, and a state without a case ignores the button.
    switch (GameR::gameState) {
    case GameState::WEAPON:
    case GameState::EQUIP:
    case GameState::SHOP2:
    case GameState::Attribute:
        AESWComm::aeswComm->ShowAESWComm(false);
        return RecommandEquiped::recommandEquipedScript->ShowRecommandEquiped(true);
    case GameState::RECOMMANDEQUIPED:
        RecommandEquiped::recommandEquipedScript->ShowRecommandEquiped(false);
        return MapUI::mapScript->ShowMap(true);
    case GameState::MAP:
        return leaveMaps();
    case GameState::LEVEL:
        // The level stored for zombie mode becomes the selected one before the information about
        // it is shown.
        ZombieQModeManager::curSelectLevel = GameR::modeManager->zombieModeLevel;
        LevelUI::levelUIScript->ShowMapsInfo();
        return LevelInfoUI::levelInfoUIScript->ShowLevelInfo();
    default:
        return;
    }
}

} // namespace

CommonUI::CommonUI()
{
    listen(Messages::RefreshCoins, [this] { UpdateCommon(); });
}

void CommonUI::onStart()
{
    commonUIScript = this;
    UpdateCommon();
}

void CommonUI::UpdateCommon()
{
    coins->text = toText(profile().getCoins());
    // A mode other than these three leaves the sprite as it was.
    const GameMode mode = GameR::modeManager->curMode;
    if (mode == GameMode::CompetitiveMode)
        modeSprite->spriteName = "competive";
    else if (mode == GameMode::ZombieMode)
        modeSprite->spriteName = "zombie 1";
    else if (mode == GameMode::EliteMode)
        modeSprite->spriteName = "elite";
}

void CommonUI::CommonBtnResponse()
{
    const std::string& name = BtnClick::btnname;
    if (name == "SwitchMode")
        switchMode();
    else if (name == "CoinsBtn")
        ShopCoinsUI::shopCoinsUIScript->ShowShopCoins();
    else if (name == "LiBao")
        GiftUI::giftUIScript->ShowGiftUI();
    else if (name == "NewPLiBao")
        NewPGiftUI::newpGiftUIScript->ShowNewPGiftUI(true);
    else if (name == "BeginButtom")
        goForward();
}

} // namespace kf
