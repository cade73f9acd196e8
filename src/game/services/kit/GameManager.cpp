/*
 * Records the phase of the game and then passes control to an interstitial or to the phone's
 * services. A screen hands in its next step as an action, which travels through afterInterstitial
 * to AdsManager. editorOrTestMode chooses between that path and a local one: the phase is recorded
 * on both, while on the local one calls to the phone are dropped or only logged.
 */
#include "game/services/kit/GameManager.h"

#include "engine/platform/Application.h"
#include "engine/platform/Bridge.h"
#include "engine/platform/Log.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/kit/JavaClasses.h"
#include "game/services/kit/LogsKw.h"
#include "game/services/kit/U3dCall.h"

namespace kf {

namespace {

void report(GameStateKw phase, std::string_view name)
{
    GameManager::SetGameState(phase);
    Log::info("Kw++{}", name);
}

// In the editor and in test mode the action has finished when this returns. Otherwise AdsManager
// decides when it runs, so work that must follow the ad belongs inside the action, not after the
// call.
void afterInterstitial(Action action)
{
    if (GameManager::editorOrTestMode())
        runIfSet(action);
    else
        AdsManager::ShowFullAdsNoAdKw(std::move(action));
}

// Drops the call silently in the editor and in test mode; submitScore keeps its own branch because
// it logs the score there.
template <class Call, class... Args>
void onPhone(Call call, const Args&... args)
{
    if (!GameManager::editorOrTestMode())
        call(args...);
}

} // namespace

bool GameManager::editorOrTestMode()
{
    return Application::isEditor || bTestMode;
}

void GameManager::GameStart()
{
    report(GameStateKw::MENU, "GameStart");
}

void GameManager::LoadGame(Action action)
{
    report(GameStateKw::GAMEPLAY, "LoadGame");
    afterInterstitial(std::move(action));
}

void GameManager::GamePause(Action action)
{
    report(GameStateKw::PAUSE, "GamePause");
    afterInterstitial(std::move(action));
}

void GameManager::GameOver(Action action)
{
    report(GameStateKw::GAMEOVER, "GameOver");
    if (!editorOrTestMode())
        Log::info("Failed//////////////////");
    afterInterstitial(std::move(action));
}

void GameManager::BackMenu(Action action)
{
    report(GameStateKw::MENU, "ExitMenu");
    afterInterstitial(std::move(action));
}

void GameManager::ExitGame(Action action)
{
    report(GameStateKw::EXIT, "ExitGame");
    afterInterstitial(std::move(action));
}

void GameManager::MoreGame(Action action)
{
    report(GameStateKw::MORE, "MoreGame");
    // This does not pass through onPhone, so the page opens in the editor and in test mode too.
    Application::openAddress(Publisher::settings().developerPageUrl);
    afterInterstitial(std::move(action));
}

// clang-format off
void GameManager::RateGame() { onPhone(U3dCall::RateGame); }
void GameManager::ShareOther() { onPhone(U3dCall::ShareOther); }
void GameManager::OpenDownload(const std::string& pName) { onPhone(U3dCall::OpenDownload, pName); }
void GameManager::ShowLeaderboardsRequested() { onPhone(U3dCall::ShowLeaderboardsRequested); }
void GameManager::ShowAchievementsRequested() { onPhone(U3dCall::ShowAchievementsRequested); }
void GameManager::unlockAchievement(const std::string& amItem) { onPhone(U3dCall::unlockAchievement, amItem); }
// clang-format on

void GameManager::submitScore(const std::string& lbItem, int score)
{
    if (editorOrTestMode())
        Log::info("submitScore:{}", score);
    else
        U3dCall::submitScore(lbItem, score);
}

void GameManager::OpenPrivateURL()
{
    if (editorOrTestMode()) {
        LogsKw::Log("OpenPrivateURL");
    } else {
        Bridge& phone = Bridge::get();
        // The object serves here to name its class, since the flag is a static field. It is read
        // from the phone at this moment, not from the value ConsentAdmob saved.
        const JavaRef plugin = phone.construct(JavaClasses::consentPlugin);
        if (std::get<bool>(phone.staticField(plugin->className, "isLocationInEea")))
            phone.callStatic(JavaClasses::adsManager, "showConsentDialog");
        else
            U3dCall::OpenPrivacyPolicy();
    }
    Log::info("GDPR Link");
}

} // namespace kf
