/*
 * Tests how the game deals with advertisements, rewards, the consent question and pages outside
 * the game. Most tests launch the game, give the ads time to load, call the services' methods
 * directly and then read what the simulated phone shows on top, which overlay names. An action
 * passed to such a call may run at once, later or not at all, and counters tell which. A tap on
 * HostClose closes what is on top.
 */
#include "content/ui/Kit.h"
#include "engine/platform/Application.h"
#include "engine/storage/Prefs.h"
#include "game/services/ads/AdsTest.h"
#include "game/services/ads/ZelbrookADsController.h"
#include "game/services/kit/GameManager.h"
#include "game/services/kit/LinkOpener.h"
#include "game/services/kit/LogsKw.h"
#include "game/services/kit/U3dCall.h"
#include "game/ui/framework/PanelAll.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace kf {

namespace {

using testing::Contains;
using testing::Not;
using testing::StartsWith;

class Services : public GameTest {
protected:
    /// With the ads loaded, and long enough ago for a return to bring one.
    void settle(std::vector<std::string> flags = {})
    {
        launch(std::move(flags));
        seconds(3);
    }

    std::string overlay() const { return game->state().overlay; }

    void leaveAndReturn()
    {
        game->answer("background");
        seconds(3);
        game->answer("foreground");
    }
};

TEST_F(Services, AnInterstitialRunsOnlyTheLastActionAfterTwoRealSeconds)
{
    settle();
    // With the game's clock stopped, the delay can only end if it is counted in real time.
    Time::setScale(0);
    int first = 0, second = 0;
    GameManager::LoadGame([&] { ++first; });
    EXPECT_EQ(overlay(), "interstitial");
    tap("HostClose");
    // This call comes before the first action has run and replaces it, so first stays 0 for good.
    GameManager::GameOver([&] { ++second; });
    tap("HostClose");
    EXPECT_EQ(second, 0);

    seconds(4);
    EXPECT_EQ(overlay(), "");
    EXPECT_EQ(std::pair(first, second), std::pair(0, 1));
    EXPECT_EQ(GameKw::gameState, GameStateKw::GAMEOVER);
}

TEST_F(Services, AGrantsActionWaitsForTheNextGrantAndGoesWithItsSceneButAnAdsOutlivesIt)
{
    settle({"--ads", "off"});
    int runs = 0;
    // One action waits through three requests. The first Reward uses it up, so the second one
    // leaves runs at 1.
    AdsManager::ShowRewardAds([&] { ++runs; }, RewardItem::FreeCoins);
    AdsManager::ShowRewardAds(RewardItem::FreeCoins);
    AdsManager::ShowRewardAds();
    game->message("ReceiveFromAndroid", "Reward");
    game->message("ReceiveFromAndroid", "Reward");
    EXPECT_EQ(runs, 1);

    // Two actions are waiting as the scene changes to the match. The grant's action is dropped
    // with the menu while the ad's one still runs, so runs goes from 1 to 2. The coins do not
    // depend on the actions: three grants of 2000 on top of 3000 make 9000.
    AdsManager::ShowRewardAds([&] { ++runs; }, RewardItem::FreeCoins);
    GameManager::BackMenu([&] { ++runs; });
    enterMatch();
    game->message("ReceiveFromAndroid", "UnityAdsReward");
    game->message("ReceiveFromAndroid", "AdAdmobLoaded");
    seconds(3);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(profile().getCoins(), 3000 + 3 * 2000);
}

TEST_F(Services, AReturnBringsAnInterstitialUnlessTheGameSentThePlayerAway)
{
    settle();
    // ShareOther itself sends the player away, so coming back after 3 seconds brings no ad. The
    // plain leaving that follows does bring one, and closing that ad must not count as another
    // return.
    GameManager::ShareOther();
    EXPECT_TRUE(shows("Krenfall Great Game. Download Url https://store.example.org/details?id=org.example.krenfall"));
    seconds(3);
    tap("HostClose");
    EXPECT_EQ(overlay(), "");

    leaveAndReturn();
    EXPECT_EQ(overlay(), "interstitial");
    seconds(3);
    tap("HostClose");
    EXPECT_EQ(overlay(), "");
}

TEST_F(Services, RemovingAdsStopsInterstitialsButNotVideos)
{
    settle();
    AdsManager::SetRemoveAds(true);
    bool ran = false;
    // With no ad to wait for, the action has to run before ExitGame returns.
    GameManager::ExitGame([&] { ran = true; });
    EXPECT_TRUE(ran);
    leaveAndReturn();
    leaveAndReturn();
    Prefs::setInt("RemoveAD", 1);
    ZelbrookADsController::Instance()->ShowVideo();
    EXPECT_EQ(overlay(), "");

    EXPECT_TRUE(AdsManager::HasRewardAds());
    // The 2000 coins on top of the first 3000 show that a watched video still pays.
    Object::create("AdsTest").add<AdsTest>().RewardAdsBtn();
    watchVideo();
    EXPECT_EQ(profile().getCoins(), 5000);
}

TEST_F(Services, TheEditorNeverCallsThePhoneAndGrantsAtOnce)
{
    settle({"--editor", "--verbose"});
    int runs = 0;
    GameManager::GamePause([&] { ++runs; });
    AdsManager::ShowRewardAds([&] { ++runs; }, RewardItem::Default);
    GameManager::RateGame();
    // These calls may only leave lines in the log. The count checked below is a lower bound, as
    // other calls may log as well.
    for (int i = 0; i < 100; ++i)
        GameManager::OpenPrivateURL();
    frames(1);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(profile().getCoins(), 5000);
    EXPECT_EQ(overlay(), "");
    EXPECT_GE(std::ranges::count(LogsKw::logstr, '\n'), 100);
}

TEST_F(Services, EachKitCallOpensItsPageAndScoresAreKept)
{
    settle();
    // The lower score comes second, and the leaderboard page must still show 7.
    GameManager::submitScore(Publisher::settings().leaderboards[1], 7);
    GameManager::submitScore(Publisher::settings().leaderboards[1], 3);
    GameManager::unlockAchievement(Publisher::settings().achievement);
    Button& link = content::kit::button(PanelAll::GetPanelAll(), "Link", "LINK", {0, 0});
    int ownClicks = 0;
    link.onClick = [&] { ++ownClicks; };
    // The opener is added after onClick has been set and has to keep that handler working.
    link.object().add<LinkOpener>().Link = "https://example.org/link";

    const std::pair<std::function<void()>, const char*> pages[] = {
        {GameManager::ShowLeaderboardsRequested, "Federal Prison: level 7"},
        {GameManager::ShowAchievementsRequested, "unlocked"},
        {GameManager::RateGame, "market://details?id=org.example.krenfall"},
        {U3dCall::ShowMoreGames, "market://search?q=pub:Example Games"},
        {GameManager::OpenPrivateURL, "https://example.org/privacy"},
        {ZelbrookADsController::ShareURL, "Krenfall\nhttps://store.example.org/"},
        {[&] { tap("Link"); }, "https://example.org/link"},
    };
    for (const auto& [open, text] : pages) {
        open();
        EXPECT_TRUE(shows(text)) << text;
        while (!overlay().empty())
            tap("HostClose");
    }
    EXPECT_EQ(ownClicks, 1) << "the link opens as well as, not instead of, what the button did";
    // An address that leads to a local file must open nothing.
    Application::openAddress("file:///etc/passwd");
    EXPECT_EQ(overlay(), "");
}

TEST_F(Services, ConsentIsAskedInTheAreaUntilItIsAnswered)
{
    settle({"--region", "eea"});
    EXPECT_EQ(game->state().buttons, (std::vector<std::string>{"ConsentAbout", "ConsentNo", "ConsentYes"}));
    // The question was left open, so loading the first scene again brings it back. After
    // ConsentNo, the next loading no longer asks.
    Scenes::load(0);
    seconds(1);
    tap("ConsentNo");
    EXPECT_EQ(Prefs::getString("mShowNonPersonalizedAdRequestsStr"), "true");

    Scenes::load(0);
    seconds(5);
    EXPECT_FALSE(reachable("ConsentYes"));
    GameManager::OpenPrivateURL();
    EXPECT_TRUE(reachable("HostYes"));
}

TEST_F(Services, ConsentIsNotAskedElsewhere)
{
    settle();
    EXPECT_FALSE(reachable("ConsentYes"));
    EXPECT_EQ(Prefs::getString("isLocationInEeaStr"), "false");
}

TEST_F(Services, WithAdsOffOnlyThePlayersOwnRequestForAVideoIsExplained)
{
    launch({"--ads", "off"});
    // A reference, so that each look reads the notice as it is at that moment.
    const std::string& notice = game->host.phone.overlays.notice;
    EXPECT_FALSE(runUntil([&] { return !notice.empty(); }, 12));
    tap("GetFreeCoins");
    EXPECT_NE(notice.find("--ads off"), notice.npos);
    EXPECT_FALSE(AdsManager::HasInterstitialAds());
    seconds(5);
    EXPECT_EQ(notice, "");
    EXPECT_EQ(profile().getCoins(), 3000);
}

TEST_F(Services, ADestroyedInterstitialIsReplacedAndTestModeShowsNone)
{
    settle();
    AdsTest& buttons = Object::create("AdsTest").add<AdsTest>();
    ZelbrookADsController::Instance()->DestroyInterstitial();
    // The replacement is not loaded yet, so the button has nothing to show until the seconds below
    // have passed.
    buttons.FullAdsBtn();
    EXPECT_EQ(overlay(), "");
    seconds(3);

    GameManager::SetTestMode(true);
    // In test mode these calls show no ad and leave the state at MENU, and a null action has to be
    // accepted. The button further on shows an ad even so, which proves that one was ready.
    GameManager::GamePause(nullptr);
    GameManager::GameStart();
    EXPECT_EQ(GameKw::gameState, GameStateKw::MENU);
    EXPECT_EQ(overlay(), "");
    buttons.FullAdsBtn();
    EXPECT_EQ(overlay(), "interstitial");
}

TEST_F(Services, TheInterstitialThatReplacesAShownOneAnswersOnlyAFailureToLoad)
{
    settle();
    std::vector<std::string> lines;
    Log::setVerbose(true);
    Log::setListener([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    ZelbrookADsController& ads = *ZelbrookADsController::Instance();
    ads.DestroyInterstitial();
    ads.ShowInterstitial();
    seconds(1);
    ads.ShowInterstitial();
    ASSERT_EQ(overlay(), "interstitial");
    tap("HostClose");
    ads.ShowRewarded();
    tap("HostClose");
    // Proves that the listener hears the log, without which the absence of Interstitial lines
    // would mean nothing.
    EXPECT_THAT(lines, Contains(StartsWith("Rewarded video opening")));
    EXPECT_THAT(lines, Not(Contains(StartsWith("Interstitial"))));
    Log::setListener({});
}

TEST_F(Services, WithoutTheStoreApplicationItsPagesOpenAsAddresses)
{
    // A phone whose answers are empty objects or nothing. It does have a package manager, but
    // asking that for the store application yields nothing.
    struct BarePhone final : Bridge {
        JavaRef construct(std::string_view) override { return std::make_shared<JavaObject>(); }
        JavaValue staticField(std::string_view, std::string_view) override { return construct(""); }
        JavaValue callStatic(std::string_view, std::string_view, const JavaArguments&) override { return {}; }
        JavaValue call(const JavaRef&, std::string_view method, const JavaArguments&) override
        {
            return method == "getPackageManager" ? JavaValue(construct("")) : JavaValue();
        }
    } phone;
    std::vector<std::string> opened;
    Application::openAddress = [&](const std::string& address) { opened.push_back(address); };
    // OpenDownload falls back to opening the market address itself, ShowMoreGames to the
    // developer's page from the settings.
    U3dCall::OpenDownload("a.b");
    U3dCall::ShowMoreGames();
    EXPECT_EQ(opened, (std::vector<std::string>{"market://details?id=a.b", Publisher::settings().developerPageUrl}));
}

} // namespace

} // namespace kf
