/*
 * Creates the banner, the interstitial and the rewarded video in onCreate, then shows them on
 * request and asks for new ones as they are spent or fail to load. Ad events come back through
 * lambdas that hold no controller and reach it through the static _instance. The rewarded video is
 * one object that is loaded again and again, whereas each interstitial request makes a new object.
 * Interstitials depend on the saved RemoveAD value; the banner and the rewarded video do not.
 */
#include "game/services/ads/ZelbrookADsController.h"

#include "engine/platform/Bridge.h"
#include "engine/platform/Log.h"
#include "engine/platform/MobileAds.h"
#include "engine/scene/Object.h"
#include "engine/storage/Prefs.h"
#include "game/services/Publisher.h"

namespace kf {

namespace {

bool interstitialsRemoved()
{
    return Prefs::getInt("RemoveAD") != 0;
}

void logEvent(std::string_view ad, AdEvent event, std::string_view detail)
{
    // Indexed by the numeric value of AdEvent, so the names must keep the order of that enum, and
    // a new event needs a name here.
    constexpr std::string_view names[] = {"loaded", "failed to load",         "opening", "started", "rewarded",
                                          "closed", "leaving the application"};
    Log::info("{} {} {}", ad, names[int(event)], detail);
}

} // namespace

Ref<ZelbrookADsController> ZelbrookADsController::Instance()
{
    // With no controller found the result is null, and the next call searches again.
    if (!_instance) {
        if (const auto found = Object::findAll<ZelbrookADsController>(); !found.empty()) {
            _instance = found.front();
            _instance->object().keepAcrossScenes();
        }
    }
    return _instance;
}

void ZelbrookADsController::onCreate()
{
    // A second controller leaves here, before it creates or loads any ad.
    if (Instance() != this)
        return object().destroy();
    // The test units must be in place before the loads below read the ids.
    if (isTest)
        useTestUnits();

    bannerSmart = MobileAds::get().create(AdKind::Banner);
    bannerSmart->load(bannerSmartAU);
    bannerSmart->hide();
    requestInterstitial(true);

    // A reward is granted by the kit's message alone, never by the service's event.
    rewardBasedVideo = MobileAds::get().create(AdKind::RewardedVideo);
    rewardBasedVideo->onEvent = [](AdEvent event, std::string_view detail) {
        logEvent("Rewarded video", event, detail);
        if (_instance && (event == AdEvent::FailedToLoad || event == AdEvent::Closed))
            _instance->requestRewardedVideo();
    };
    requestRewardedVideo();
}

void ZelbrookADsController::useTestUnits()
{
    bannerSmartAU = MobileAds::get().testUnit(AdKind::Banner);
    interstitialAU = MobileAds::get().testUnit(AdKind::Interstitial);
    rewardedVideoID = MobileAds::get().testUnit(AdKind::RewardedVideo);
}

void ZelbrookADsController::requestInterstitial(bool allEvents)
{
    interstitial = MobileAds::get().create(AdKind::Interstitial);
    interstitial->onEvent = [allEvents](AdEvent event, std::string_view detail) {
        // A replacement that loads passes without a log line. One that fails is logged and
        // followed by a request with allEvents true, so the ad after it reports everything.
        if (!allEvents && event != AdEvent::FailedToLoad)
            return;
        logEvent("Interstitial", event, detail);
        if (_instance && (event == AdEvent::FailedToLoad || event == AdEvent::Closed))
            _instance->requestInterstitial(true);
    };
    interstitial->load(interstitialAU);
}

void ZelbrookADsController::requestRewardedVideo()
{
    rewardBasedVideo->load(rewardedVideoID);
}

void ZelbrookADsController::ShowInterstitial()
{
    if (interstitialsRemoved())
        return;
    // DestroyInterstitial can leave this null; the request below then fills it again.
    if (interstitial && interstitial->loaded())
        interstitial->show();
    requestInterstitial(false);
}

void ZelbrookADsController::DestroyInterstitial()
{
    if (!interstitialsRemoved())
        interstitial = nullptr;
}

void ZelbrookADsController::ShowRewarded()
{
    if (rewardBasedVideo->loaded())
        rewardBasedVideo->show();
    else
        requestRewardedVideo();
}

void ZelbrookADsController::ShowSmartBanner()
{
    bannerSmart->show();
}

void ZelbrookADsController::HideSmartBanner()
{
    bannerSmart->hide();
}

void ZelbrookADsController::ShareURL()
{
    const Publisher& publisher = Publisher::settings();
    Bridge& phone = Bridge::get();
    const auto plugin = std::get<JavaRef>(phone.callStatic(publisher.sharePluginClass, "instance"));
    phone.call(plugin, "ShareOnClick", {"Krenfall\n" + publisher.storeDetailsUrl + publisher.packageName});
}

} // namespace kf
