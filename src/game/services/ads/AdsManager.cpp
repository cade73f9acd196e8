/*
 * Passes the screens' requests on to `Ads` and `ZelbrookADsController`, and records what a
 * rewarded video is to grant. The slot and the action are stored before the video is requested, so
 * that both are in place when the grant comes. In the editor or test mode the availability queries
 * answer true without asking the kit.
 */
#include "game/services/ads/AdsManager.h"

#include "engine/platform/Bridge.h"
#include "engine/platform/Log.h"
#include "game/services/ads/Ads.h"
#include "game/services/ads/ZelbrookADsController.h"
#include "game/services/kit/GameImp.h"
#include "game/services/kit/GameManager.h"
#include "game/services/kit/LogsKw.h"

namespace kf::AdsManager {

namespace {

/// Leaves a pending action to the grant that it waits for.
void storeSlot(RewardItem slot)
{
    GameImp::fr = slot;
    Log::info("Kw++GetFreeCoint");
}

bool kitHas(std::string_view query, const std::string& label)
{
    if (GameManager::editorOrTestMode())
        return true;
    const bool ready = std::get<bool>(Bridge::get().callStatic(Ads::adsManagerClass, query));
    LogsKw::Log(label, ready);
    return ready;
}

} // namespace

void ShowFullAds(Action action, bool bNoAdkw)
{
    // `Ads::ads` is set when that component starts, so interstitials cannot be requested before
    // then.
    if (bNoAdkw)
        Ads::ads->showInterstitialAdNoAdKw(std::move(action));
    else
        Ads::ads->showInterstitialAd(std::move(action));
}

void ShowFullAdsNoAdKw(Action action)
{
    ShowFullAds(std::move(action), true);
}

void ShowRewardAds(std::string_view)
{
    Ads::showRewardedVideoAd();
}

void ShowRewardAds(RewardItem i, std::string_view)
{
    storeSlot(i);
    Ads::showRewardedVideoAd();
}

void ShowRewardAds(Action action, RewardItem i, std::string_view)
{
    // Must be stored before `Reward`, which may be called a few lines below. A later request with
    // an action replaces one still waiting.
    GameInterface::rewardAction = std::move(action);
    storeSlot(i);
    if (GameManager::editorOrTestMode())
        GameInterface::gameInterface->Reward("");
    else
        Ads::showRewardedVideoAd();
}

void ShowBanner()
{
    ZelbrookADsController::Instance()->ShowSmartBanner();
    // The flag holds back only the log entry; the banner is requested either way.
    if (!Ads::bRemoveAds)
        LogsKw::Log("displayBanner");
}

void HideBanner()
{
    ZelbrookADsController::Instance()->HideSmartBanner();
}

void SetResumeAd(bool b)
{
    Ads::bShowAdsFromResume = b;
}

void SetRemoveAds(bool b)
{
    Ads::setRemoveAds(b);
}

bool HasRewardAds()
{
    return kitHas("hasRewardAds", "HasRewardAds");
}

bool HasInterstitialAds()
{
    return kitHas("hasInterstitialAds", "hasInterstitialAds");
}

void ShowAdsKw()
{
    // The switch spares the next return, whatever caused it. The noted request also marks the trip
    // as an ad's and restarts the two-second interval.
    SetResumeAd(false);
    if (!GameManager::editorOrTestMode())
        Ads::noteRequest();
}

void ShowAdsExitKw()
{
    ShowAdsKw();
}

} // namespace kf::AdsManager
