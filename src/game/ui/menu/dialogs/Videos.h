#pragma once

#include "game/services/ads/AdsManager.h"
#include "game/services/kit/RewardItem.h"

/// The rewarded videos that the screens ask for.
namespace kf::Videos {

/// Not the slot of any `RewardItem`, so it grants coins.
inline constexpr int freeCoinsSlot = -1;

inline void watchFor(RewardItem item, std::string_view label)
{
    AdsManager::ShowRewardAds(int(item), label);
}

inline void watchFor(RewardItem item)
{
    watchFor(item, nameOf(item));
}

inline void watchForCoins()
{
    AdsManager::ShowRewardAds(freeCoinsSlot, nameOf(RewardItem::Default));
}

} // namespace kf::Videos
