/*
 * Passes a finished match straight on to the game-over panel and then asks for an interstitial.
 * Its own state, OVERRESULT, is replaced within the same call by ShowOverWait.
 */
#include "game/ui/match/OverResultUI.h"

#include "game/core/GameManagerR.h"
#include "game/core/GameR.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/ads/ZelbrookADsController.h"
#include "game/ui/framework/BtnClick.h"
#include "game/ui/match/ContinueUI.h"
#include "game/ui/match/OverUI.h"

namespace kf {

OverResultUI::OverResultUI()
{
    BtnClick::route(GameState::OVERRESULT, *this, [this] { ResponseBtn(); });
}

void OverResultUI::onStart()
{
    ctnBtn->setActive(false);
}

void OverResultUI::Show(bool show, bool /*win*/, int /*reason*/)
{
    if (!show)
        return overResultUIObj->setActive(false);
    GameR::SetGameState(GameState::OVERRESULT);
    OverUI::overUIScript->ShowOverWait();
    ZelbrookADsController::Instance()->ShowInterstitial();
}

void OverResultUI::ResponseBtn(std::string_view name)
{
    if (name == "CtnBtn")
        goOn();
}

void OverResultUI::ShowCtnBtn()
{
    const auto afterAd = [gate = Ref<OverResultUI>(this)] {
        // The ad may end after the gate has gone, so the Ref is tested before use.
        if (gate)
            gate->goOn();
    };
    AdsManager::ShowFullAds(afterAd, true);
}

void OverResultUI::goOn()
{
    Show(false);
    // After a win ShowOverWait may run a second time, which its `booked` flag allows; a loss leads
    // to the continue offer.
    if (GameR::gameManager->bWin)
        OverUI::overUIScript->ShowOverWait();
    else
        ContinueUI::continueUIScript->ShowContinue(true);
}

} // namespace kf
