/*
 * Builds the cards of levels up to the one reached, fills their slots and opens the briefing of a
 * pressed level. `CreateMap` makes the cards and `ShowMapsInfo` fills them, so the second can run
 * alone when only the selection changes. The single `selected` marker moves into the chosen slot
 * and has to be taken out before the cards are destroyed.
 */
#include "game/ui/menu/tabbed/road/LevelUI.h"

#include "engine/platform/Log.h"
#include "engine/platform/Text.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widgets.h"
#include "game/core/GameR.h"
#include "game/core/campaign/MapManagerR.h"
#include "game/core/campaign/ModeManagerR.h"
#include "game/enemies/modes/ZombieQModeManager.h"
#include "game/ui/framework/BtnClick.h"
#include "game/ui/menu/dialogs/Parts.h"
#include "game/ui/menu/tabbed/road/LevelInfoUI.h"
#include "game/ui/menu/tabbed/road/MapUI.h"

namespace kf {

void LevelUI::ShowLevel(bool bShow)
{
    levelUI->setActive(bShow);
    if (!bShow)
        return;
    GameR::SetGameState(GameState::LEVEL);
    CreateMap();
    ShowMapsInfo();
}

void LevelUI::CreateMap()
{
    ClearMaps();
    const int reached = GameR::modeManager->zombieModeLevel;
    // Rounds up to whole cards: level 7 needs one, level 8 needs two. A level of 0 still gives one
    // card.
    const int cards = (reached - 1) / levelsPerCard + 1;
    Log::info("GameR.modeManager.zombieModeLevel:{}", reached);
    Log::info("mapCount:{},{}", cards, cards % levelsPerCard);
    for (int card = 0; card < cards; ++card)
        mapsArray.add(toText(card) + "MapSprite");
    uiGrid->reposition();
}

void LevelUI::ClearMaps()
{
    selected->setActive(false);
    // The marker may sit inside a card's slot and would be destroyed along with it.
    selected->setParent(levelUI);
    mapsArray.clear();
}

void LevelUI::ShowMapsInfo()
{
    // Runs on across the cards, so the second card starts at level 8.
    int level = 0;
    for (const Ref<Object>& card : mapsArray.all()) {
        Parts::setSprite(*card, "Picture", GameR::mapManager->curSceneName());
        for (int k = 1; k <= levelsPerCard; ++k)
            showSlot(*card->find("Level" + toText(k)), ++level);
    }
}

void LevelUI::showSlot(const Object& slot, int level)
{
    constexpr std::string_view stars[] = {"StarLeft", "StarMid", "StarRight"};
    const ModeManagerR& modes = *GameR::modeManager;
    // The last card can hold levels beyond the one reached; they show as locked and without stars.
    const bool reached = level <= modes.zombieModeLevel;
    Parts::setText(slot, "LevelNum", toText(level));
    Parts::setSprite(slot, "LevelSprite", reached ? "LevelNormal" : "LevelLock");
    Parts::show(slot, "Lock", !reached);
    Parts::show(slot, "StarTrough", reached);
    if (reached)
        Parts::showFirst(slot, stars, modes.getStars(modes.curMode, GameR::mapManager->curMapIndex - 1, level));
    else
        Log::info("LevelLock");

    // The marker takes the place of the slot's own picture. The former slot gets its picture back
    // because `ShowMapsInfo` sets the sprite of every slot again.
    if (level == ZombieQModeManager::curSelectLevel) {
        Parts::setSprite(slot, "LevelSprite", "NULL");
        selected->setParent(slot.find("LevelSprite"));
        // Clears the offset from the former place, so that the marker lies right on its new
        // parent.
        selected->setLocalPose({});
        selected->setActive(true);
    }
}

void LevelUI::LevelBtnResponse()
{
    if (BtnClick::btnname == "LevelSprite") {
        choosePressedLevel();
    } else if (BtnClick::btnname == "BackSprite") {
        ShowLevel(false);
        MapUI::mapScript->ShowMap(true);
        ClearMaps();
    }
}

void LevelUI::choosePressedLevel()
{
    // The level is read from the slot's visible number, so that label must hold nothing but the
    // number; `value` throws otherwise.
    const int level = parseInt(Widgets::currentButton()->parent()->find("LevelNum")->get<Label>()->text).value();
    // Locked slots can be pressed too, but do nothing.
    if (level > GameR::modeManager->zombieModeLevel)
        return;
    // Stored first, since both the marker and the briefing read it.
    ZombieQModeManager::curSelectLevel = level;
    ShowMapsInfo();
    LevelInfoUI::levelInfoUIScript->ShowLevelInfo();
}

} // namespace kf
