/*
 * Loads the settings from a JSON asset when they are first asked for, and keeps them for later
 * calls. If reading throws, nothing is stored, so the next call tries again. `forget` destroys the
 * stored object, so a reference from `settings` must not be kept across it.
 */
#include "game/services/Publisher.h"

#include "engine/assets/Files.h"
#include "engine/assets/Json.h"

#include <optional>

namespace kf {

namespace {

Publisher read()
{
    constexpr std::string_view file = "publisher.json";
    const auto members = parseJsonObject(Assets::text(file));
    if (!members)
        throw AssetError(Assets::path(file), "not a JSON object");
    // A missing key stops the load with an error that names it, so a new field here needs its
    // entry in the file too. An entry that is present but empty passes.
    const auto value = [&](const std::string& name) {
        if (!members->contains(name))
            throw AssetError(Assets::path(file), "lacks \"" + name + "\"");
        return members->at(name);
    };
    return {
        .packageName = value("packageName"),
        .promotedPackage = value("promotedPackage"),
        .storeAccount = value("storeAccount"),
        .storeDetailsUrl = value("storeDetailsUrl"),
        .developerPageUrl = value("developerPageUrl"),
        .privacyPolicyUrl = value("privacyPolicyUrl"),
        .promotionListUrl = value("promotionListUrl"),
        .sharePluginClass = value("sharePluginClass"),
        .bannerUnit = value("bannerUnit"),
        .interstitialUnit = value("interstitialUnit"),
        .rewardedVideoUnit = value("rewardedVideoUnit"),
        .useTestAds = value("useTestAds") == "true",
        .leaderboards = {value("leaderboard1"), value("leaderboard2"), value("leaderboard3"), value("leaderboard4")},
        .achievement = value("achievement"),
    };
}

std::optional<Publisher> loaded;

} // namespace

const Publisher& Publisher::settings()
{
    if (!loaded)
        loaded = read();
    return *loaded;
}

void Publisher::forget()
{
    loaded.reset();
}

} // namespace kf
