#include "game/ui/menu/dialogs/StartGift.h"

#include "game/services/ads/AdsManager.h"
#include "game/ui/framework/BtnClick.h"

namespace kf {

StartGift::StartGift() : SharedDialog(GameState::STARTGIFT, "UIPrefs/StartGift", [this] { StartGiftBtnResponse(); }) { }

void StartGift::Show(bool show)
{
    if (show) {
        AdsManager::HideBanner();
        open();
    } else {
        restoreBanner();
        close();
    }
}

void StartGift::StartGiftBtnResponse()
{
    if (BtnClick::btnname == "Close")
        Show(false);
}

} // namespace kf
