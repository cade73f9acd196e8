#pragma once

#include "engine/scene/Component.h"
#include "game/core/Order.h"

#include <memory>
#include <string>

namespace kf {

class Ad;

/// Drives the ads service: keeps a banner, an interstitial and a rewarded video loaded. The first one survives scene
/// loads; a later one destroys its object.
class ZelbrookADsController : public Component {
public:
    static Ref<ZelbrookADsController> Instance();

    std::string bannerSmartAU;
    std::string interstitialAU;
    std::string rewardedVideoID;
    /// Uses the service's test units instead.
    bool isTest = false;

    /// Called directly, these bypass the ad policy.
    void ShowInterstitial();
    void ShowVideo() { ShowInterstitial(); }
    void DestroyInterstitial();
    /// With no video ready it only asks for one.
    void ShowRewarded();
    void ShowSmartBanner();
    void HideSmartBanner();
    static void ShareURL();

private:
    int order() const override { return Order::Services; }
    void onCreate() override;
    void useTestUnits();
    /// With `allEvents` false it answers only a failure to load: the one that replaces a shown interstitial.
    void requestInterstitial(bool allEvents);
    void requestRewardedVideo();

    static inline Ref<ZelbrookADsController> _instance;

    std::shared_ptr<Ad> bannerSmart;
    std::shared_ptr<Ad> interstitial;
    std::shared_ptr<Ad> rewardBasedVideo;
};

} // namespace kf
