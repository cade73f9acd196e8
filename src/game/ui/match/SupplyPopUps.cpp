/*
 * Opens and closes the in-match supply offers and routes their buttons. Each dialog's response
 * passes its own reward to one shared handler, which tells the buttons apart by the name in
 * `BtnClick`.
 */
#include "game/ui/match/SupplyPopUps.h"

#include "engine/platform/Log.h"
#include "game/core/sound/AudioManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/kit/RewardItem.h"
#include "game/ui/framework/BtnClick.h"
#include "game/ui/match/PlayUI.h"

namespace kf {

void SupplyPopUp::Show(bool show)
{
    if (show) {
        AudioManager::Instance->PlayWeapons();
        open();
    } else {
        dismiss();
    }
    // The radar is off exactly while the offer is shown through here.
    PlayUI::playUIScript->rader->setActive(!show);
}

void SupplyPopUp::dismiss()
{
    AudioManager::Instance->StopWeapons();
    hide();
}

void SupplyPopUp::respond(RewardItem supply)
{
    if (BtnClick::btnname == "Close") {
        Show(false);
        PlayUI::playUIScript->ShowPlay(true);
    } else if (BtnClick::btnname == "Watch") {
        // This branch does not close the dialog itself.
        AdsManager::ShowRewardAds(supply);
    }
}

void GrenadeUI::GrenadeBtnResponse()
{
    Log::info("GrenadeBtnResponse:{}", BtnClick::btnname);
    respond(RewardItem::Grenade);
}

void MedicalUI::MedicalBtnResponse()
{
    respond(RewardItem::Medical);
}

} // namespace kf
