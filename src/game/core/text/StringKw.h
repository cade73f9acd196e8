/*
 * Keeps texts about video rewards, unlocking and upgrades as format strings, whose numbered fields
 * must match the order of the arguments given to them.
 */
#pragma once

#include <string_view>

/// Texts to fill in with `fmt::format`.
namespace kf::StringKw {

inline constexpr std::string_view WatchVideoAds = "Watch {0} Video Ads";
inline constexpr std::string_view WatchVideo = "Watch {0} Videos";
inline constexpr std::string_view WatchVideoS = "Watch Videos";
inline constexpr std::string_view PlayGunOnce = "Play {0} Once";
inline constexpr std::string_view UnlockGun = "Unlock Gun";
inline constexpr std::string_view WatchedVideo = "Watched {0} Videos";
inline constexpr std::string_view PassedLevel = "Passed Level {0}";
inline constexpr std::string_view UnlockMap = "Unlock Map";
inline constexpr std::string_view Coins = "{0} Coins";
inline constexpr std::string_view UnlockMapSuccess = "Unlock {0} Map Success.";
inline constexpr std::string_view HasWatchedOneRewardAd = "Watched One Reward Ad.";
inline constexpr std::string_view DefenseLevel = "LEVEL {0}";
// The level comes first and the price second: 3 and 500 give "Upgrade To 3 Defense,Need 500
// Coins".
inline constexpr std::string_view UpgradeToNeed = "Upgrade To {0} Defense,Need {1} Coins";
// The percent sign is plain text to fmt, so 20 gives "Avoid 20% AD".
inline constexpr std::string_view AvoidAd = "Avoid {0}% AD";

} // namespace kf::StringKw
