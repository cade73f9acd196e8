/*
 * Opens the pause panel, either at once or after a cover and an interstitial, and leads from it
 * back to the match or to the menu. `ShowQPause` picks the path; both end in `ShowPauseDelay`,
 * which stops the clock, and `dismiss` sets it going again. `awaitingAd` holds the slower path
 * together: it is set before the wait, and the steps after the wait do nothing once it is cleared.
 */
#include "game/ui/match/PauseUI.h"

#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "game/core/GameManagerR.h"
#include "game/core/GameR.h"
#include "game/core/sound/AudioManager.h"
#include "game/services/Publisher.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/ads/ZelbrookADsController.h"
#include "game/services/kit/GameManager.h"
#include "game/ui/framework/BtnClick.h"
#include "game/ui/framework/LookSliders.h"
#include "game/ui/match/OfferCards.h"
#include "game/ui/match/OverUI.h"
#include "game/ui/match/PlayUI.h"
#include "game/ui/match/ProgressUI.h"

namespace kf {

namespace {

constexpr float secondsBetweenAds = 10;
constexpr float adDelay = 1;

} // namespace

void PauseUI::ShowQPause()
{
    AudioManager::Instance->PlayMenu();
    // The start value of -10000 lets the first pause through to the ad. With one requested at 100,
    // a pause at 108 opens the panel directly, and one at 111 goes by the cover.
    if (Time::now() - preShowAdTime <= secondsBetweenAds)
        return ShowPauseDelay();
    root->setActive(true);
    pauseUi->setActive(true);
    pauseObj->setActive(false);
    // Taken before the request, so an ad that never appears still starts the interval.
    preShowAdTime = Time::now();
    awaitingAd = true;
    after(adDelay, [this] { ShowGamePauseAdDelay(); });
}

void PauseUI::ShowGamePauseAdDelay()
{
    if (!awaitingAd)
        return;
    // The callback can come long after this call, so it tests the panel and the flag again before
    // opening anything.
    GameManager::GamePause([pause = Ref<PauseUI>(this)] {
        if (pause && pause->awaitingAd)
            pause->ShowPauseDelay();
    });
}

void PauseUI::ShowPauseDelay()
{
    // Once open, the panel no longer waits for an ad: one that ends later would open it again.
    awaitingAd = false;
    // The match went on during the wait. A pop-up that opened meanwhile would be left without its state by "Resume".
    Dialog::dismissAll();
    LookSliders::show(GameR::sensitivityValue, *sensitivity, *sensitivityValue);
    LookSliders::show(GameR::smoothSpeed, *smoothSpeedSlider, *smoothSpeedLabel);
    pauseUi->setActive(false);
    pauseObj->setActive(true);
    open();
    wpRecommend2->Show(true, GUNS::NULL_);
    Time::setScale(0);
}

void PauseUI::SensitivityChange()
{
    GameR::sensitivityValue = LookSliders::take(*sensitivity, *sensitivityValue);
}

void PauseUI::SmoothSpeedChange()
{
    GameR::smoothSpeed = LookSliders::take(*smoothSpeedSlider, *smoothSpeedLabel);
}

void PauseUI::PauseBtnResponse()
{
    const std::string name = BtnClick::btnname;
    if (name == "Resume")
        resume();
    else if (name == "Exit")
        exitToMenu();
    else if (name == "WpReco")
        openOffer(*wpRecommend2);
    else if (name == "Game1")
        GameManager::OpenDownload(Publisher::settings().promotedPackage);
}

void PauseUI::resume()
{
    AdsManager::HideBanner();
    dismiss();
    LookSliders::save();
    PlayUI::playUIScript->ShowPlay(true);
}

void PauseUI::exitToMenu()
{
    ZelbrookADsController::Instance()->ShowSmartBanner();
    dismiss();
    // The clock runs again, so the countdown could still end the match while the menu loads.
    // Abandoning comes before the load for that reason.
    OverUI::overUIScript->abandonMatch();
    ProgressUI::progressUIScript->returnToMenu();
    GameR::gameManager->AddYDCount();
}

void PauseUI::dismiss()
{
    // Turns away an ad callback that is still due.
    awaitingAd = false;
    Time::setScale(1);
    hide();
}

void PauseUI::onDestroy()
{
    // The time scale is global and outlives this object: destroyed while open, it would leave the
    // next scene standing still.
    if (isOpen())
        Time::setScale(1);
}

void PauseUI::MoreGames()
{
    AdsManager::ShowAdsKw();
}

} // namespace kf
