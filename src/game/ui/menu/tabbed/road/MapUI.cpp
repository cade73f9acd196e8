/*
 * Runs the map picker: the name of the pressed button chooses a map, ShowMapSelf redraws the panel
 * for it, and a coroutine wipes the picture across. The map on show lives in the static mapIndex
 * and outlasts a closed panel. The current map is kept apart in mapManager, since a locked map can
 * be looked at but not made current.
 */
#include "game/ui/menu/tabbed/road/MapUI.h"

#include "engine/platform/Log.h"
#include "engine/platform/Text.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/core/GameR.h"
#include "game/core/campaign/MapManagerR.h"
#include "game/ui/framework/BtnClick.h"
#include "game/ui/menu/tabbed/road/RecommandEquiped.h"
#include "game/ui/menu/tabbed/upgrade/UpgradeTjUI.h"

#include <algorithm>

namespace kf {

void MapUI::ShowMap(bool bShow)
{
    mapUI->setActive(bShow);
    if (!bShow)
        return;
    // With a locked map still on show, ShowMapSelf sets no current map, so map 1 stays current.
    GameR::mapManager->SetCurMapIndex(1);
    GameR::SetGameState(GameState::MAP);
    ShowMapSelf();
}

void MapUI::ShowMapSelf()
{
    MapManagerR& maps = *GameR::mapManager;
    const MapR& shown = maps.GetMapByIndex(mapIndex - 1);
    title->text = shown.name;
    // The offer to unlock every map goes away once two maps are active.
    unlockAllMap->setActive(std::ranges::count_if(maps.maps, &MapR::Active) < 2);
    unLockDesc->object().parent()->setActive(!shown.Active());
    unlockOneMap->setActive(!shown.Active());
    if (shown.Active())
        maps.SetCurMapIndex(mapIndex);
    Log::info("GameR.mapManager.SetCurMapIndex:{}", maps.curMapIndex);

    wipe.changeTo(mapIndex);
    start("ShowSelectedMap", ShowSelectedMap());
}

Routine MapUI::ShowSelectedMap()
{
    constexpr float closed = 0.02f;
    constexpr float stepSeconds = 0.05f;
    while (wipe.running()) {
        wipe.step(*map, closed);
        co_await Wait::seconds(stepSeconds);
    }
}

void MapUI::MapBtnResponse()
{
    constexpr std::string_view suffix = "Map";
    const std::string_view name = BtnClick::btnname;
    if (name.ends_with(suffix) && !wipe.running()) {
        // "3Map" leaves "3", so map 3 is shown. If no number can be read, the map on show stays.
        mapIndex = parseInt(name.substr(0, name.size() - suffix.size())).value_or(mapIndex);
        ShowMapSelf();
    } else if (name == "UnlockMapOne") {
        GameR::mapManager->SetCurUnlockMap(GameR::mapManager->GetMapByIndex(mapIndex - 1));
    } else if (name == "BackBtn") {
        ShowMap(false);
        RecommandEquiped::recommandEquipedScript->ShowRecommandEquiped(true);
    }
}

void MapUI::StartGame()
{
    UpgradeTjUI::upgradeTjUIScript->ShowUpgradeTj(true);
}

} // namespace kf
