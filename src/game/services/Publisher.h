#pragma once

#include <string>
#include <vector>

namespace kf {

/// The publisher's accounts and addresses, from assets/publisher.json.
struct Publisher {
    /// Read on first use. Throws AssetError.
    static const Publisher& settings();
    /// The next use reads the file again.
    static void forget();

    std::string packageName;
    /// The one game that the "Game1" buttons lead to.
    std::string promotedPackage;
    std::string storeAccount;
    /// A package name is appended to it.
    std::string storeDetailsUrl;
    std::string developerPageUrl;
    std::string privacyPolicyUrl;
    std::string promotionListUrl;
    std::string sharePluginClass;
    std::string bannerUnit;
    std::string interstitialUnit;
    std::string rewardedVideoUnit;
    bool useTestAds = false;
    /// Of maps 1 to 4; map 5 has none.
    std::vector<std::string> leaderboards;
    std::string achievement;
};

} // namespace kf
