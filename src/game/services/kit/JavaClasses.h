#pragma once

#include <string_view>

/// The classes that the game relies on, on the phone's side.
namespace kf::JavaClasses {

inline constexpr std::string_view adsManager = "kw.kwsdk.AdsManager";
inline constexpr std::string_view adsId = "kw.kwsdk.ads.AdsId";
inline constexpr std::string_view playGameManager = "kw.kwsdk.PlayGameManager";
inline constexpr std::string_view consentPlugin = "com.admob.eu.consent.AdMobEUConsent";
inline constexpr std::string_view intent = "android.content.Intent";
inline constexpr std::string_view uri = "android.net.Uri";

} // namespace kf::JavaClasses
