/*
 * Answers the game's calls to Java classes with C++ functions kept in one table. The constructor
 * fills the table; after that, constructing an object, reading a static field and calling a method
 * all go through `invoke`. Many of the calls end in a page in the overlays or a value in the
 * preferences, while the result of the consent check arrives through the postbox and is held in
 * memory. Many of the functions capture the phone's own pointer, so it must stay at one address.
 */
#include "desktop/phone/Phone.h"

#include "engine/platform/Download.h"
#include "engine/platform/Text.h"
#include "engine/storage/Prefs.h"
#include "game/core/GameR.h"
#include "game/core/campaign/MapManagerR.h"
#include "game/services/Publisher.h"
#include "game/services/kit/JavaClasses.h"

#include <fmt/core.h>

namespace kf::desktop {

namespace {

constexpr std::string_view constructor = "<init>";
constexpr std::string_view activityClass = "android.app.Activity";
constexpr std::string_view packageManagerClass = "android.content.pm.PackageManager";
constexpr std::string_view personalisedAdsKey = "Host.personalisedAds";
constexpr float consentCheckSeconds = 0.5f;

JavaRef newObject(std::string_view className)
{
    return std::make_shared<JavaObject>(JavaObject{std::string(className)});
}

// Throws `std::bad_variant_access` if the value holds anything but text, so an argument of the
// wrong type is not taken for an empty one.
const std::string& text(const JavaValue& value)
{
    return std::get<std::string>(value);
}

/// Where a score or an achievement is kept.
std::string recordKey(const std::string& id)
{
    return "Host." + id;
}

// Keeps the best score: after 12, a 9 changes nothing. The score comes as text, and text that
// isn't a number counts as 0.
void submitScore(const JavaArguments& arguments)
{
    const std::string key = recordKey(text(arguments.at(0)));
    Prefs::saveInt(key, std::max(Prefs::getInt(key), parseInt(text(arguments.at(1))).value_or(0)));
}

std::vector<std::string> leaderboardLines()
{
    std::vector<std::string> lines;
    for (const std::string& board : Publisher::settings().leaderboards) {
        const int best = Prefs::getInt(recordKey(board));
        // The number of lines so far serves as the map's index, so the boards in the settings have
        // to be in the order of the maps.
        const std::string& map = GameR::mapManager->GetMapByIndex(int(lines.size())).name;
        lines.push_back(best > 0 ? fmt::format("{}: level {}", map, best) : map + ": no score yet");
    }
    return lines;
}

std::string achievementLine()
{
    const bool unlocked = Prefs::getBool(recordKey(Publisher::settings().achievement));
    return fmt::format("Reach level 5 on any map: {}", unlocked ? "unlocked" : "locked");
}

void savePersonalisedAds(bool allowed)
{
    Prefs::saveBool(personalisedAdsKey, allowed);
}

} // namespace

template <class Function>
void Phone::define(std::string_view className, std::string_view name, Function member)
{
    // The function is copied into the table. A second definition of the same class and name
    // replaces the first.
    members[fmt::format("{}.{}", className, name)] = [member](const JavaRef& self, const JavaArguments& arguments) {
        const auto call = [&] {
            // The forms are tried from the fewest parameters up. The last one dereferences the
            // object, so such a member can't be reached as a static one, for which the object is
            // null.
            if constexpr (std::is_invocable_v<Function>)
                return member();
            else if constexpr (std::is_invocable_v<Function, JavaArguments>)
                return member(arguments);
            else
                return member(*self, arguments);
        };
        // A function that returns nothing yields a default `JavaValue`, so all entries fit one
        // signature.
        if constexpr (std::is_void_v<decltype(call())>)
            return call(), JavaValue();
        else
            return JavaValue(call());
    };
}

// The ads service keeps references to the overlays and the postbox. Both are declared before it,
// so they are constructed earlier and destroyed later.
Phone::Phone(bool hasAds, bool inEea) : ads(overlays, postbox, hasAds)
{
    defineKit(hasAds);
    defineConsentPlugin(inEea);
    defineIntents();
}

void Phone::defineKit(bool hasAds)
{
    using namespace JavaClasses;
    define(adsManager, "hasRewardAds", [hasAds] { return hasAds; });
    define(adsManager, "hasInterstitialAds", [hasAds] { return hasAds; });
    define(adsManager, "showConsentDialog", [this] {
        // The page is built at each call and so tells the choice saved at that moment. CLOSE
        // leaves that choice as it was.
        showPage("PRIVACY",
                 {"May ads be chosen for you?",
                  Prefs::getBool(personalisedAdsKey) ? "At present they may." : "At present they may not."},
                 {{"HostYes", "YES", [] { savePersonalisedAds(true); }},
                  {"HostNo", "NO", [] { savePersonalisedAds(false); }}});
    });
    define(adsId, "privacyPolicyUrl", [] { return Publisher::settings().privacyPolicyUrl; });

    define(playGameManager, "submitScore", submitScore);
    define(playGameManager, "showLeaderboard", [this] { showPage("LEADERBOARDS", leaderboardLines()); });
    define(playGameManager, "unlockAchievement",
           [](const JavaArguments& id) { Prefs::saveBool(recordKey(text(id.at(0))), true); });
    define(playGameManager, "showAchievements", [this] { showPage("ACHIEVEMENTS", {achievementLine()}); });

    const std::string& sharePlugin = Publisher::settings().sharePluginClass;
    define(sharePlugin, "instance", [sharePlugin] { return newObject(sharePlugin); });
    define(sharePlugin, "ShareOnClick", [this](const JavaArguments& shared) { showShared(text(shared.at(0))); });
}

void Phone::defineConsentPlugin(bool inEea)
{
    using JavaClasses::consentPlugin;
    define(consentPlugin, constructor, [] { return newObject(consentPlugin); });
    define(consentPlugin, "isLocationInEea", [inEea] { return inEea; });
    define(consentPlugin, "bConsentUpdated", [this] { return consentChecked; });
    // The answer takes half a second of the postbox's time, and until then `bConsentUpdated` gives
    // false. Checking again doesn't turn the flag back.
    define(consentPlugin, "checkConsentStatus",
           [this] { postbox.post(consentCheckSeconds, [this] { consentChecked = true; }); });
    define(consentPlugin, "setConsentStatusP", [] { savePersonalisedAds(true); });
    define(consentPlugin, "setConsentStatusNonP", [] { savePersonalisedAds(false); });
}

void Phone::defineIntents()
{
    using JavaClasses::intent;
    define(intent, constructor, [] { return newObject(intent); });
    // The value of each constant is its own name, which lets `startActivity` look things up by
    // these names. `name` is captured by value because the entry outlives the loop.
    for (const std::string name : {"ACTION_VIEW", "ACTION_SEND", "EXTRA_SUBJECT", "EXTRA_TEXT"})
        define(intent, name, [name] { return name; });
    define(intent, "FLAG_ACTIVITY_NEW_TASK", [] { return 1; });
    for (const std::string field : {"Action", "Data", "Package", "Type", "Flags"})
        define(intent, "set" + field,
               [field](JavaObject& self, const JavaArguments& value) { self.state[field] = value.at(0); });
    // Extras share the object's `state` with the setters' fields: putting "hello" under EXTRA_TEXT
    // stores it as "EXTRA_TEXT", next to "Action".
    define(intent, "putExtra",
           [](JavaObject& self, const JavaArguments& extra) { self.state[text(extra.at(0))] = extra.at(1); });
    // The chooser is the intent itself, so starting either has the same effect.
    define(intent, "createChooser", [](const JavaArguments& arguments) { return arguments.at(0); });
    // A parsed address stays plain text, which `startActivity` counts on when it reads "Data".
    define(JavaClasses::uri, "parse", [](const JavaArguments& address) { return address.at(0); });

    define(playerClass, "currentActivity", [] { return newObject(activityClass); });
    define(activityClass, "startActivity",
           [this](const JavaArguments& started) { startActivity(*std::get<JavaRef>(started.at(0))); });
    define(activityClass, "getPackageManager", [] { return newObject(packageManagerClass); });
    // One package counts as installed. For any other, the default value takes the place of the
    // null that Android gives.
    define(packageManagerClass, "getLaunchIntentForPackage", [](const JavaArguments& package) {
        return text(package.at(0)) == "com.android.vending" ? JavaValue(newObject(intent)) : JavaValue();
    });
}

// The intent needs "Action", and with it "EXTRA_TEXT" for ACTION_SEND or "Data" for any other
// action; `at` throws if one is missing.
void Phone::startActivity(const JavaObject& intent)
{
    if (text(intent.state.at("Action")) == "ACTION_SEND")
        showShared(text(intent.state.at("EXTRA_TEXT")));
    else
        showPage("STORE", {"On a phone, the store would open this page:", text(intent.state.at("Data"))});
}

void Phone::showShared(const std::string& shared)
{
    showPage("SHARE", {"On a phone, you could send this to a friend:", shared});
}

void Phone::showAddress(const std::string& address)
{
    // Anything else is dropped without a page.
    if (!isWebAddress(address))
        return;
    std::vector<Overlay::Button> buttons;
    // Calling an empty `std::function` would throw, so the button depends on there being one. The
    // address is captured by value because the page outlives this call.
    if (openInBrowser)
        buttons.push_back({"HostOpen", "OPEN IN BROWSER", [this, address] { openInBrowser(address); }});
    showPage("WEB PAGE", {address}, std::move(buttons));
}

void Phone::showPage(std::string title, std::vector<std::string> lines, std::vector<Overlay::Button> buttons)
{
    // The callbacks stay empty: `close` checks for that, and a page never counts as playing, so
    // `onWatched` isn't called.
    overlays.show({Overlay::Kind::Page, std::move(title), std::move(lines), std::move(buttons)});
}

JavaValue Phone::invoke(std::string_view className, std::string_view name, const JavaRef& self,
                        const JavaArguments& arguments)
{
    const std::string fullName = fmt::format("{}.{}", className, name);
    const auto member = members.find(fullName);
    // The full name in the error tells which `define` is lacking, at the first use of the member.
    if (member == members.end())
        throw std::logic_error("the phone's side has no " + fullName);
    return member->second(self, arguments);
}

// A constructor is an entry like the others, but it gets no arguments and must return an object,
// or `std::get` throws.
JavaRef Phone::construct(std::string_view className)
{
    return std::get<JavaRef>(invoke(className, constructor, nullptr, {}));
}

// Fields share the table with methods, so reading one runs its function: each read of
// `currentActivity` makes a new object.
JavaValue Phone::staticField(std::string_view className, std::string_view field)
{
    return invoke(className, field, nullptr, {});
}

JavaValue Phone::callStatic(std::string_view className, std::string_view method, const JavaArguments& arguments)
{
    return invoke(className, method, nullptr, arguments);
}

// The object's own class picks the member and base classes aren't searched. The object must not be
// null.
JavaValue Phone::call(const JavaRef& object, std::string_view method, const JavaArguments& arguments)
{
    return invoke(object->className, method, object, arguments);
}

} // namespace kf::desktop
