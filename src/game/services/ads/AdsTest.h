#pragma once

#include "game/services/ads/Ads.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/kit/GameImp.h"

namespace kf {

/// For trying the ads from two buttons. No shipped scene carries it.
class AdsTest : public Component {
public:
    void FullAdsBtn() { Ads::ads->showInterstitialAd(nullptr); }
    void RewardAdsBtn() { AdsManager::ShowRewardAds(); }

private:
    void onCreate() override { GameInterface::SetInterface(std::make_unique<GameImp>()); }
};

} // namespace kf
