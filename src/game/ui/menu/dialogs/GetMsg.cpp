/*
 * Shows a reward in one shared dialog by switching on the child that belongs to it. It remembers
 * the good on display, so that the OK button can close it again.
 */
#include "game/ui/menu/dialogs/GetMsg.h"

#include "engine/platform/Log.h"
#include "game/core/sound/AudioManager.h"
#include "game/ui/framework/BtnClick.h"
#include "game/ui/menu/dialogs/Parts.h"

namespace kf {

std::string_view GetMsg::itemName(Good good)
{
    constexpr std::string_view others[] = {"Bomb",   "Coins",  "Medical", "Coins1",
                                           "Coins2", "Coins3", "Coins4",  "StartGift"};
    // The table starts at `BOMB` and must keep the order of the enum: `Coin1` is 15 and `BOMB` 12,
    // so index 3 gives "Coins1".
    return good < Good::BOMB ? nameOf(good) : others[int(good) - int(Good::BOMB)];
}

GetMsg::GetMsg() : SharedDialog(GameState::GETMSG, "UIPrefs/GetMsg", [this] { GetMsgBtnResponse(); }) { }

void GetMsg::Show(bool show, Good good, int count)
{
    // Must come before `curGood` changes, or the old picture would stay on when a second reward
    // replaces the first.
    Parts::show(*root, itemName(curGood), false);
    if (show) {
        open();
        curGood = good;
        AudioManager::Instance->PlayGet();
    } else {
        close();
    }
    Object& item = Parts::find(*root, itemName(good));
    item.setActive(show);
    if (item.find("Count"))
        Parts::setText(item, "Count", fmt::format("X{}", count));
    Log::info("Good:{}", nameOf(good));
}

void GetMsg::GetMsgBtnResponse()
{
    if (BtnClick::btnname == "OK")
        Show(false, curGood, 0);
}

} // namespace kf
