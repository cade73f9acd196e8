/*
 * Requests ads and decides whether a return to the game brings one. A request records its time and
 * sets `bAdShowing`, from which the pause handler tells a trip to an ad from the player leaving.
 * The action given with an interstitial is run by a polling routine once `adTime` is over, not by
 * a report from the ad itself.
 */
#include "game/services/ads/Ads.h"

#include "engine/platform/Log.h"
#include "engine/scene/Time.h"
#include "engine/storage/Prefs.h"
#include "game/services/ads/ZelbrookADsController.h"
#include "game/services/kit/LogsKw.h"

namespace kf {

namespace {

/// Real seconds that an ad is given to appear.
constexpr float adTime = 2;
constexpr float pollInterval = 0.2f;

} // namespace

Ads::Ads()
{
    listen(ApplicationPause, [this](bool paused) { paused ? leaveGame() : returnToGame(); });
}

void Ads::onStart()
{
    ads = this;
    // Without a stored entry the ads stay on.
    bRemoveAds = Prefs::getString(strRemoveAds, "false") != "false";
    if (bRemoveAds)
        LogsKw::Log("hideBanner");
}

void Ads::setRemoveAds(bool removed)
{
    Prefs::saveBool(strRemoveAds, bRemoveAds = removed);
}

void Ads::noteRequest()
{
    preTime = Time::real();
    bAdShowing = true;
}

void Ads::showRewardedVideoAd()
{
    ZelbrookADsController::Instance()->ShowRewarded();
    LogsKw::Log("showRewardedVideoAd");
    Log::info("reward video ");
    noteRequest();
}

void Ads::showInterstitialAd(Action act)
{
    bAdShowing = true;
    if (bRemoveAds)
        return runIfSet(act);

    ZelbrookADsController::Instance()->ShowInterstitial();
    LogsKw::Log("showInterstitialAd");
    noteRequest();
    action = std::move(act);
    start("CheckTimeOutAdmobShow", CheckTimeOutAdmobShow());
}

Routine Ads::CheckTimeOutAdmobShow()
{
    const float began = Time::real();
    bShowAdmobIng = true;
    // The check comes every 0.2 seconds, so the action runs slightly after the 2 seconds rather
    // than exactly then.
    while (bShowAdmobIng && Time::real() - began < adTime)
        co_await Wait::realSeconds(pollInterval);
    if (!std::exchange(bShowAdmobIng, false))
        co_return;
    // The member is emptied before the action runs, so an action that asks for another
    // interstitial can store its own.
    runIfSet(std::exchange(action, nullptr));
}

void Ads::leaveGame()
{
    bLeft = true;
    LogsKw::Log("OnApplicationPause:", true);
}

void Ads::returnToGame()
{
    const bool fromAd = bAdShowing && bLeft;
    bAdShowing = bLeft = false;
    // Used up on every return, even one from an ad, so switching it off covers a single return.
    const bool wanted = std::exchange(bShowAdsFromResume, true);
    if (fromAd)
        return;
    // A request at 100 seconds holds off this interstitial until 102.
    if (wanted && ads && !bRemoveAds && Time::real() - preTime >= adTime)
        showInterstitialAd(nullptr);
    LogsKw::Log("OnApplicationPause:", false);
}

} // namespace kf
