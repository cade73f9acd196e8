#pragma once

#include "game/services/Action.h"
#include "game/services/kit/RewardItem.h"

namespace kf {

struct AdsIds {
    /// The coins of a plain rewarded video.
    static constexpr int rewardCount = 2000;
};

/// The screens' way to the ads.
namespace AdsManager {

/// An interstitial, and `action` two seconds of real time later; at once if ads are removed. Both ask alike.
void ShowFullAds(Action action, bool bNoAdkw);
void ShowFullAdsNoAdKw(Action action);

/// A rewarded video, if one is ready; the caller is not told. `rewardItem` is only a label. The first form leaves the
/// pending slot as it is. The last runs `action` after the grant, and in the editor grants at once; the other two leave
/// that action waiting for the next grant.
void ShowRewardAds(std::string_view rewardItem = {});
void ShowRewardAds(RewardItem i, std::string_view rewardItem = {});
void ShowRewardAds(Action action, RewardItem i, std::string_view rewardItem = {});

void ShowBanner();
void HideBanner();
/// Switching it off spares the player the interstitial at the next return to the game, and only that one.
void SetResumeAd(bool b);
void SetRemoveAds(bool b);
bool HasRewardAds();
bool HasInterstitialAds();
/// For the kit's more-games and exit pages. They show nothing; they only keep the next return free of an ad.
void ShowAdsKw();
void ShowAdsExitKw();

} // namespace AdsManager

} // namespace kf
