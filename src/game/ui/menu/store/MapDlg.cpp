/*
 * Offers a locked map for a number of watched videos. Showing the dialog fills in its texts from
 * the map; "Watch" only asks for an ad, and Reward() does the counting once one was watched. Each
 * video is saved, and the last one needed activates the map.
 */
#include "game/ui/menu/store/MapDlg.h"

#include "engine/storage/Prefs.h"
#include "engine/widgets/Sprite.h"
#include "game/core/GameR.h"
#include "game/core/campaign/MapManagerR.h"
#include "game/core/text/StringKw.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/framework/BtnClick.h"
#include "game/ui/framework/ShowMessage.h"
#include "game/ui/menu/dialogs/Parts.h"
#include "game/ui/menu/store/Store.h"

#include <fmt/core.h>

namespace kf {

namespace {

MapR& lockedMap()
{
    // The pointer must be set. Reward() checks it first, while the other callers rely on a map
    // having been chosen before the dialog is shown.
    return *GameR::mapManager->curUnlockMap;
}

} // namespace

MapDlg::MapDlg() : Dialog(GameState::MAPDLG, [this] { MapDlgBtnResponse(); }) { }

void MapDlg::Show(bool show)
{
    if (show) {
        describeMap();
        open();
    } else {
        close();
    }
}

void MapDlg::describeMap()
{
    const MapR& map = lockedMap();
    const std::string unlock(StringKw::UnlockMap);
    Parts::setText(*root, "Unlock/Title", unlock + " " + map.name);
    Parts::setText(*root, "Unlock/Watch/Need", fmt::format(StringKw::WatchVideo, map.watchAdCount) + " " + unlock);
    Parts::setText(*root, "Unlock/PassedLevel", fmt::format(StringKw::PassedLevel, map.passedLevel) + "\r\n" + unlock);
    // Pictures are numbered from 1, so the map with index 0 uses "map1".
    Parts::find(*root, "Unlock/MapBg").get<Sprite>()->spriteName = fmt::format("map{}", map.index + 1);
    UpdateMapDlg();
}

void MapDlg::UpdateMapDlg()
{
    // Only the watched count changes between videos, so Reward() can redraw this line alone.
    Parts::setText(*root, "Unlock/Watch/Watched", fmt::format(StringKw::WatchedVideo, lockedMap().HasWatchedAdCount()));
}

void MapDlg::MapDlgBtnResponse()
{
    if (BtnClick::btnname == "Close")
        Show(false);
    else if (BtnClick::btnname == "Watch")
        AdsManager::ShowRewardAds(RewardItem::UnlockMap, std::string(nameOf(RewardItem::UnlockMap)) + lockedMap().name);
}

void MapDlg::Reward()
{
    // Without a chosen map there is nothing to credit the video to.
    if (!GameR::mapManager->curUnlockMap)
        return;
    MapR& map = lockedMap();
    map.setHasWatchedAdCount(map.HasWatchedAdCount() + 1);
    Prefs::save();
    // If a map needs 3 videos, the first two end here with a message and the third goes on to
    // unlock it.
    if (map.HasWatchedAdCount() < map.watchAdCount) {
        UpdateMapDlg();
        ShowMessage::msg->showMsg(StringKw::HasWatchedOneRewardAd);
        return;
    }
    map.setActive(true);
    // The dialog may be closed by now. The map is unlocked and announced all the same, but the
    // store is brought to its maps only if the player was still looking at the dialog.
    if (isOpen()) {
        Show(false);
        Store::storeScript->ShowMap(true);
    }
    ShowMessage::msg->showMsg(fmt::format(StringKw::UnlockMapSuccess, map.name));
}

} // namespace kf
