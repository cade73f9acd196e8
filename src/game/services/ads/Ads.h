#pragma once

#include "engine/scene/Component.h"
#include "game/core/Order.h"
#include "game/services/Action.h"
#include "game/services/kit/JavaClasses.h"

namespace kf {

/// What decides whether a return to the game brings an interstitial.
class AdsFromResume : public Component {
public:
    static inline bool bShowAdsFromResume = true;
    /// The game has gone to the background.
    static inline bool bLeft = false;
    /// Real time of the last ad request.
    static inline float preTime = 0;
};

/// The ad policy. It lives on an object that survives scene loads.
class Ads : public AdsFromResume {
public:
    static constexpr std::string_view strRemoveAds = "bRemoveAdsStrSDK";
    static constexpr std::string_view adsManagerClass = JavaClasses::adsManager;

    static inline Ref<Ads> ads;
    /// Stops the interstitials that are asked for here, but neither banners nor videos.
    static inline bool bRemoveAds = false;
    /// An ad was asked for, so the next trip to the background is taken to be its own.
    static inline bool bAdShowing = false;

    static void setRemoveAds(bool removed);
    static void noteRequest();
    static void showRewardedVideoAd();

    Ads();

    /// A second request replaces the action of the first.
    void showInterstitialAd(Action act);
    void showInterstitialAdNoAdKw(Action act) { showInterstitialAd(std::move(act)); }

private:
    int order() const override { return Order::Services; }
    void onStart() override;
    void leaveGame();
    void returnToGame();
    Routine CheckTimeOutAdmobShow();

    Action action;
    /// `action` is pending.
    bool bShowAdmobIng = false;
};

} // namespace kf
