/*
 * Decides from saved values and the phone's consent plugin whether to show the consent dialog.
 * When enabled it takes a known location from Prefs; without one it starts a check in the plugin
 * and polls for the result in a coroutine. The player's answer comes back from ConsentUI through
 * setIsShowNonPersonalizedAdRequests, which tells the plugin and saves it.
 */
#include "game/services/consent/ConsentAdmob.h"

#include "engine/storage/Prefs.h"
#include "game/services/consent/ConsentUI.h"
#include "game/services/kit/JavaClasses.h"
#include "game/services/kit/LogsKw.h"

namespace kf {

namespace {

constexpr float pollInterval = 2;

bool storedFlag(std::string_view key)
{
    // A missing key reads as false, so this cannot tell a saved "no" from a question never
    // settled; Prefs::has does that.
    return Prefs::getString(key, "false") != "false";
}

bool answered()
{
    return Prefs::has(ConsentAdmob::isShowNonPersonalizedAdRequestsStr);
}

} // namespace

const JavaRef& ConsentAdmob::plugin()
{
    if (!adMobEUConsent)
        adMobEUConsent = Bridge::get().construct(JavaClasses::consentPlugin);
    return adMobEUConsent;
}

bool ConsentAdmob::pluginFlag(const std::string& name)
{
    const bool value = std::get<bool>(Bridge::get().staticField(plugin()->className, name));
    LogsKw::Log(name + ":", value);
    return value;
}

void ConsentAdmob::setIsLocationInEea(bool b)
{
    Prefs::saveBool(isLocationInEeaStr, isLocationInEea = b);
}

void ConsentAdmob::setIsShowNonPersonalizedAdRequests(bool b)
{
    Bridge::get().call(plugin(), b ? "setConsentStatusNonP" : "setConsentStatusP");
    LogsKw::Log("setIsShowNonPersonalizedAdRequests:", b);
    Prefs::saveBool(isShowNonPersonalizedAdRequestsStr, isShowNonPersonalizedAdRequests = b);
}

void ConsentAdmob::onEnable()
{
    consentAdmob = this;
    isLocationInEea = storedFlag(isLocationInEeaStr);
    isShowNonPersonalizedAdRequests = storedFlag(isShowNonPersonalizedAdRequestsStr);

    if (isLocationInEea) {
        LogsKw::Log("Location In Eea");
        if (answered())
            return;
        LogsKw::Log("Location In Eea NO Set");
        setIsLocationInEea(true);
        ConsentUI::consentUI->ShowConsent(true, false);
    } else if (Prefs::has(isLocationInEeaStr)) {
        LogsKw::Log("No Location In Eea");
    } else {
        LogsKw::Log("No Where");
        Bridge::get().call(plugin(), "checkConsentStatus");
        start("CheckIsLocationInEea", CheckIsLocationInEea());
    }
}

Routine ConsentAdmob::CheckIsLocationInEea()
{
    // The first test is immediate, then one follows every 2 seconds: a flag that turns true after
    // 3 seconds is seen at about 4. The location is saved only after that, so if the routine stops
    // earlier, the next onEnable starts the check again.
    while (!pluginFlag("bConsentUpdated"))
        co_await Wait::seconds(pollInterval);
    setIsLocationInEea(pluginFlag("isLocationInEea"));
    if (isLocationInEea && !answered()) {
        LogsKw::Log("ShowConsent");
        ConsentUI::consentUI->ShowConsent(true, false);
    }
}

} // namespace kf
