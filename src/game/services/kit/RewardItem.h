/*
 * Lists what a rewarded video can be watched for and gives each purpose a printable name.
 */
#pragma once

#include <string_view>

namespace kf {

/// The purpose of a rewarded video. `FreeCoins`, `None` and `Default` all grant coins.
enum class RewardItem {
    FreeCoins = -1,
    None,
    Revive,
    GetFreeMorG,
    UnlockMap,
    Grenade,
    Medical,
    WpRecommend,
    RecommendUI,
    WpFromStore,
    Defense,
    Shop,
    RewardX10Coins,
    TryGun,
    TryGunFromStore,
    Default
};

constexpr std::string_view nameOf(RewardItem item)
{
    // The order must match the enum from None, at 0, to Default, at 14. FreeCoins is -1 and would
    // index before the array, so it borrows the name of Default.
    constexpr std::string_view names[] = {"None",    "Revive",         "GetFreeMorG", "UnlockMap",       "Grenade",
                                          "Medical", "WpRecommend",    "RecommendUI", "WpFromStore",     "Defense",
                                          "Shop",    "RewardX10Coins", "TryGun",      "TryGunFromStore", "Default"};
    return names[int(item == RewardItem::FreeCoins ? RewardItem::Default : item)];
}

} // namespace kf
