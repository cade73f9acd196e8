/*
 * Builds Android intents and static Java calls on top of the Bridge. Store links run from RateGame
 * through OpenDownload and OpenGooglePlay to viewInStore, which chooses between the store
 * application and a plain address. Intents are begun by newIntent and launched through
 * callActivity. Where the resume ad is turned off, that happens before the game is left, so the
 * setting is in place when the player returns.
 */
#include "game/services/kit/U3dCall.h"

#include "engine/platform/Application.h"
#include "engine/platform/Bridge.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/kit/GameKw.h"
#include "game/services/kit/JavaClasses.h"

namespace kf::U3dCall {

namespace {

const std::string storeApplication = "com.android.vending";

// The activity is looked up for each call and not kept, since Android can replace it while the
// process lives on.
JavaValue callActivity(std::string_view method, const JavaArguments& arguments = {})
{
    Bridge& phone = Bridge::get();
    return phone.call(std::get<JavaRef>(phone.staticField(Bridge::playerClass, "currentActivity")), method, arguments);
}

JavaValue intentConstant(std::string_view name)
{
    return Bridge::get().staticField(JavaClasses::intent, name);
}

JavaRef newIntent(std::string_view action)
{
    JavaRef intent = Bridge::get().construct(JavaClasses::intent);
    // The action is the name of a constant in the Intent class, such as ACTION_VIEW; setAction
    // needs the string behind that name.
    Bridge::get().call(intent, "setAction", {intentConstant(action)});
    return intent;
}

void viewInStore(const std::string& address, const std::string& addressWithoutStore)
{
    // An intent bound to a missing package would find no activity to start, so the address then
    // goes to the system without a package.
    if (!ChecakPacakge(storeApplication))
        return Application::openAddress(addressWithoutStore);
    Bridge& phone = Bridge::get();
    const JavaRef intent = newIntent("ACTION_VIEW");
    // setData takes a Uri object and not text, hence the call to parse.
    phone.call(intent, "setData", {phone.callStatic(JavaClasses::uri, "parse", {address})});
    phone.call(intent, "setPackage", {storeApplication});
    callActivity("startActivity", {intent});
}

} // namespace

void RateGame()
{
    OpenDownload(GameKw::packageName());
}

void OpenGooglePlay(const std::string& package)
{
    const std::string address = "market://details?id=" + package;
    viewInStore(address, address);
}

void OpenDownload(const std::string& package)
{
    AdsManager::SetResumeAd(false);
    OpenGooglePlay(package);
}

bool ChecakPacakge(const std::string& package)
{
    const auto packageManager = std::get<JavaRef>(callActivity("getPackageManager"));
    // Android returns null for a package that is absent or has nothing to launch, so both count as
    // not installed.
    return std::holds_alternative<JavaRef>(Bridge::get().call(packageManager, "getLaunchIntentForPackage", {package}));
}

void ShareOther()
{
    AdsManager::SetResumeAd(false);
    // The package name is appended directly, so storeDetailsUrl must end exactly where the name
    // belongs.
    const std::string text =
        "Krenfall Great Game. Download Url " + Publisher::settings().storeDetailsUrl + GameKw::packageName();
    Bridge& phone = Bridge::get();
    const JavaRef intent = newIntent("ACTION_SEND");
    phone.call(intent, "setType", {"text/plain"});
    phone.call(intent, "putExtra", {intentConstant("EXTRA_SUBJECT"), "Krenfall"});
    phone.call(intent, "putExtra", {intentConstant("EXTRA_TEXT"), text});
    phone.call(intent, "setFlags", {intentConstant("FLAG_ACTIVITY_NEW_TASK")});
    callActivity("startActivity", {phone.callStatic(JavaClasses::intent, "createChooser", {intent, "Share Games"})});
}

void ShowMoreGames()
{
    AdsManager::SetResumeAd(false);
    viewInStore("market://search?q=pub:" + Publisher::settings().storeAccount, Publisher::settings().developerPageUrl);
}

void OpenPrivacyPolicy()
{
    Application::openAddress(std::get<std::string>(Bridge::get().staticField(JavaClasses::adsId, "privacyPolicyUrl")));
}

void submitScore(const std::string& leaderboard, int score)
{
    // The score crosses as text: 1200 is sent as "1200".
    Bridge::get().callStatic(JavaClasses::playGameManager, "submitScore", {leaderboard, std::to_string(score)});
}

void ShowLeaderboardsRequested()
{
    AdsManager::SetResumeAd(false);
    Bridge::get().callStatic(JavaClasses::playGameManager, "showLeaderboard");
}

void unlockAchievement(const std::string& achievement)
{
    Bridge::get().callStatic(JavaClasses::playGameManager, "unlockAchievement", {achievement});
}

void ShowAchievementsRequested()
{
    AdsManager::SetResumeAd(false);
    Bridge::get().callStatic(JavaClasses::playGameManager, "showAchievements");
}

} // namespace kf::U3dCall
