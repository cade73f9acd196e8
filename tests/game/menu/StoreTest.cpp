/*
 * Drives the store screen set: its main menu, the map, weapon, defense and settings tabs, the
 * level grid, and the dialogs that open over them. Most tests launch the game, mark the tutorial
 * as done and enter the store with Play, then tap buttons and compare the screen name, coins, guns
 * and kits. Rewards reach the game as messages from the phone side, and the global slot
 * GameImp::fr decides what such a message pays, so several tests set it or send the message by
 * hand. Others call a dialog's methods directly to reach states that no button leads to. Matches
 * are entered to check what a trial gun, a setting or an offer leaves behind.
 */
#include "game/ui/menu/store/Store.h"
#include "engine/platform/Application.h"
#include "engine/storage/Prefs.h"
#include "engine/widgets/Slider.h"
#include "game/core/GameManagerR.h"
#include "game/core/catalog/PropManagerR.h"
#include "game/core/catalog/WeaponManagerR.h"
#include "game/core/loading/Loading.h"
#include "game/enemies/modes/GangsterManagerS.h"
#include "game/services/kit/GameImp.h"
#include "game/ui/framework/BtnClick.h"
#include "game/ui/match/OverUI.h"
#include "game/ui/menu/dialogs/DefenseUI.h"
#include "game/ui/menu/dialogs/Shop.h"
#include "game/ui/menu/dialogs/WeaponRecommend.h"
#include "game/ui/menu/dialogs/WpRecommend.h"
#include "game/ui/menu/store/Exit.h"
#include "game/ui/menu/store/GuideMenu.h"
#include "game/ui/menu/store/LevelS.h"
#include "game/ui/menu/store/Menu.h"
#include "game/ui/menu/store/RecommendUI.h"
#include "support/GameTest.h"

namespace kf {
namespace {

// The coins of a fresh profile. The tutorial ends on the same amount, since it pays for what it
// makes the player buy.
constexpr int startingCoins = 3000;
constexpr int videoCoins = 2000;

class StoreTest : public GameTest {
protected:
    /// As a player who has been through the tutorial.
    void openStore(std::vector<std::string> flags = {})
    {
        launch(std::move(flags));
        // This has to come before Play. Otherwise the tutorial starts and leaves a single button
        // at a time to tap, so the steps of the tests would be blocked.
        GuideMenu::guideMenuScript->setGuidedMenu(true);
        tap("Play");
    }

    void watch(std::string_view button)
    {
        tap(button);
        watchVideo();
    }

    void awaitScene(std::string_view scene)
    {
        // The result of the wait is not used because the assertion below also reports which scene
        // is active instead.
        runUntil([&] { return Scenes::activeName() == scene; }, 10);
        ASSERT_EQ(Scenes::activeName(), scene);
        seconds(0.5f);
    }

    std::string screen() const { return game->state().state; }
    static int coins() { return profile().getCoins(); }
    static int kits() { return GameR::propManager->getMedical().count; }
    static WeaponR& weapon(GUNS gun) { return GameR::weaponManager->weapon(gun); }
};

TEST_F(StoreTest, BuysAsManyAsTheCoinsPayFor)
{
    openStore();
    // Buying is cut to what the coins cover: 1000 coins at 300 give three of five and leave 100. A
    // price of zero or a negative count sells nothing and stays on the map. The dialog for missing
    // coins appears when not even one can be paid. For 1 << 30 pieces at 4 the full cost is 2^32,
    // which would wrap to 0 in 32 bits, so the expected 250 also guards the arithmetic.
    const struct {
        int coins, count, price, bought;
        const char* screen;
    } cases[] = {{1000, 5, 300, 3, "MAP"},    {900, 3, 300, 3, "MAP"},        {1000, 3, 0, 0, "MAP"},
                 {1000, -2, 300, 0, "MAP"},   {1000, 1 << 30, 4, 250, "MAP"}, {299, 1, 300, 0, "NOCOINS"},
                 {-900, 1, 300, 0, "NOCOINS"}};
    for (const auto& sale : cases) {
        SCOPED_TRACE(testing::Message() << sale.count << " at " << sale.price << " with " << sale.coins);
        profile().setCoins(sale.coins);
        EXPECT_EQ(Shop::Buy(sale.count, sale.price, true), sale.bought);
        EXPECT_EQ(coins(), sale.coins - sale.bought * sale.price);
        EXPECT_EQ(screen(), sale.screen);
    }
    // The last case left the dialog for missing coins open. Buy2 reports the same refusal as a
    // short message and stays on the tab, so the screen must be MAP again first.
    tap("Close");
    EXPECT_EQ(Shop::Buy2(1, 300), 0);
    EXPECT_TRUE(shows("Not Enough Coins."));
    EXPECT_EQ(screen(), "MAP");
}

TEST_F(StoreTest, SellsGunsClipsKitsAndDefenseWithoutAds)
{
    openStore({"--ads", "off"});
    WeaponR& rifle = weapon(GUNS::AK47);
    const int clips = rifle.clips;
    // Enough for the gun and two clips, with one coin over. The clip button sells five when the
    // coins allow it, here it sells two and leaves 1.
    profile().setCoins(rifle.price + 2 * rifle.clipPrice + 1);
    tapAll({"Weapon", "LW3", "TryGun", "Watch", "UnlockButton"});
    EXPECT_TRUE(rifle.active);
    EXPECT_EQ(profile().getCurSelectedSubGun(), GUNS::AK47);
    tap("BuyClipsButton");
    EXPECT_EQ(rifle.clips, clips + 2);
    EXPECT_EQ(coins(), 1);
    tapAll({"LW1", "EquipButton"});
    EXPECT_EQ(profile().getCurSelectedSubGun(), GUNS::M16);

    const int kitsBefore = kits();
    // Two kits and one defense level use up all but 77 coins. The second Upgrade below cannot be
    // paid, so Close answers its refusal and the level stays at 1.
    profile().setCoins(2 * GameR::propManager->getMedical().price + Store::getUpgradePrice() + 77);
    tapAll({"Defense", "Reduce", "Add", "BuyM", "Upgrade"});
    EXPECT_EQ(kits(), kitsBefore + 2);
    EXPECT_TRUE(shows("Defense:1") && shows("Avoid 1.96% AD") && shows("77"));
    tapAll({"Upgrade", "Close", "Play"});
    EXPECT_EQ(profile().deflevel(), 1);
    awaitScene("map2");
}

TEST_F(StoreTest, TutorialPaysForItselfAndLeadsIntoTheFirstMatch)
{
    launch();
    const int kitsBefore = kits(), clips = weapon(GUNS::deagle).clips;
    tap("Play");
    // The tutorial in order, each button with the guide step it belongs to. Steps 2 and 4 take two
    // buttons each.
    const std::pair<const char*, int> steps[] = {{"Defense", 1}, {"BuyM", 2}, {"Upgrade", 2},
                                                 {"Weapon", 3},  {"LW8", 4},  {"BuyClipsButton", 4},
                                                 {"TabMap", 5},  {"Map1", 6}, {"Play", 7}};
    for (const auto& [button, step] : steps) {
        // While the guide runs, its button has to be the one and only button that can be tapped.
        ASSERT_EQ(game->state().buttons, std::vector<std::string>{button});
        EXPECT_EQ(GuideMenu::guideMenuScript->curGuide, step) << button;
        tap(button);
    }
    awaitScene("map1");
    // The guide has handed out exactly what the kit, the defense level and the five clips cost.
    EXPECT_EQ(coins(), startingCoins);
    EXPECT_EQ(kits(), kitsBefore + 1);
    EXPECT_EQ(profile().deflevel(), 1);
    EXPECT_EQ(weapon(GUNS::deagle).clips, clips + 5);
    EXPECT_TRUE(Prefs::getBool("GuidedMenuStr"));
}

TEST_F(StoreTest, GridStartsOnlyLevelsThatWereReached)
{
    openStore();
    // Index 2 is the third map, with level 14 reached. The grid has ten cards a page, so after
    // Next, Level1 is level 11 and Level3 is level 13. The last card tapped counts, not the
    // highest level.
    GameR::modeManager->setSniperModeLevel(2, 14);
    tapAll({"Map3", "Pre", "Level4", "Next", "Level1", "Level3", "Play"});
    awaitScene("map3");
    EXPECT_EQ(GangsterManagerS::curSelectLevel, 13);
}

TEST_F(StoreTest, BackKeyClimbsToTheExitDialog)
{
    openStore();
    tap("Map1");
    // The back key climbs from the level page to the map tab, the main menu and the exit dialog.
    // Once there, another press changes nothing.
    for (const char* expected : {"MAP", "MENU", "EXIT", "EXIT"}) {
        game->back();
        frames(2);
        EXPECT_EQ(screen(), expected);
    }
    tap("Close");
    EXPECT_EQ(screen(), "MENU");
    // The first Exit is the menu's button and opens the dialog, the second is the dialog's own and
    // quits.
    tap("Exit");
    EXPECT_FALSE(Application::quitRequested);
    tap("Exit");
    EXPECT_TRUE(Application::quitRequested);
}

TEST_F(StoreTest, LookSettingsTakeEffectAtOnceAndAreSavedWhenAMatchStarts)
{
    openStore();
    tap("Set");
    Store::storeScript->sensitivity->setValue(0.49f);
    Store::storeScript->smoothSpeedSlider->setValue(1);
    // Both sliders map their 0 to 1 onto 0.02 to 2.02, so 0.49 gives 0.02 + 0.98 = 1.00 and the
    // full slider gives 2.02.
    EXPECT_TRUE(shows("1.00") && shows("2.02"));
    EXPECT_FLOAT_EQ(GameR::sensitivityValue, 1);
    EXPECT_FLOAT_EQ(GameR::smoothSpeed, 2.02f);

    // Opening the tab shows a setting as it stands, only a slider's move rounds it.
    GameR::sensitivityValue = 0.845f;
    // Leaves the settings once by another tab and once by Back to the main menu, then comes in
    // again.
    tapAll({"TabMap", "Set", "Back", "Play", "Set"});
    EXPECT_TRUE(shows("0.845"));
    EXPECT_FALSE(Prefs::has(GameR::sensitivityStr) || Prefs::has(GameR::smoothSpeedStr))
        << "neither a slider nor a way out of the tab saves";

    // Starting a match from the settings tab is what writes both values, including the one that
    // was set without a slider.
    tap("Play");
    EXPECT_FLOAT_EQ(Prefs::getFloat(GameR::sensitivityStr), 0.845f);
    EXPECT_FLOAT_EQ(Prefs::getFloat(GameR::smoothSpeedStr), 2.02f);
    awaitScene("map2");
}

TEST_F(StoreTest, APausesSettingsLeftByExitAreNotSavedByTheStoresPlay)
{
    openStore();
    // Set as a pause would leave it, with no slider moved in the store. Unlike in the test above,
    // Play then writes nothing, though the value itself stays in force.
    GameR::sensitivityValue = 0.7f;
    tapAll({"TabMap", "Set", "Back", "Play", "Set", "Play"});
    awaitScene("map2");
    EXPECT_FALSE(Prefs::has(GameR::sensitivityStr));
    EXPECT_FLOAT_EQ(GameR::sensitivityValue, 0.7f);
}

TEST_F(StoreTest, OnlyAVideoWatchedToTheEndGrantsAndOnlyByItsSlot)
{
    openStore();
    const int kitsBefore = kits();
    // HostClose ends the video early, which must return to the defense tab without a kit.
    tapAll({"Defense", "FreeM", "HostClose"});
    EXPECT_EQ(screen(), "DEFENSE");
    EXPECT_EQ(kits(), kitsBefore);

    watch("FreeM");
    EXPECT_TRUE(shows("X5"));
    tap("OK");
    // This video raises the defense by a level and opens no dialog to confirm. The coins are
    // checked right after it, so a grant that paid for the wrong slot would show.
    watch("FreeD");
    EXPECT_EQ(coins(), startingCoins);
    watch("GetFreeCoins");
    tap("OK");
    EXPECT_EQ(kits(), kitsBefore + 5);
    EXPECT_EQ(profile().deflevel(), 1);
    EXPECT_EQ(coins(), startingCoins + videoCoins);
    EXPECT_TRUE(shows("5000"));
}

TEST_F(StoreTest, VideosAddUpToAGunAndAMap)
{
    openStore();
    MapR& prison = GameR::mapManager->GetMapByIndex(1);
    prison.setActive(false);
    tapAll({"TabMap", "Map2"});
    // The map must stay locked before each video, so it is the last one of watchAdCount that opens
    // it.
    for (int video = 0; video < prison.watchAdCount; ++video) {
        EXPECT_FALSE(prison.Active());
        watch("Watch");
    }
    EXPECT_TRUE(prison.Active());
    EXPECT_EQ(screen(), "MAP");

    // The store and the offer count toward the same unlock.
    weapon(GUNS::AK47).watchAds = 2;
    tapAll({"Weapon", "LW3"});
    EXPECT_TRUE(shows("Watch videos"));
    EXPECT_FALSE(shows("Watched"));
    // The first of the two videos is watched in the store and the second in the offer. The offer
    // has to find the count at 1 and unlock the gun with its own video.
    watch("Watch");
    EXPECT_FALSE(weapon(GUNS::AK47).active);
    EXPECT_EQ(WeaponRecommend::getRecommendWeaponIndex(), int(GUNS::AK47));
    tapAll({"TabMap", "WpGift", "Gun3"});
    EXPECT_EQ(weapon(GUNS::AK47).WatchedAds(), 1);
    watch("Watch");
    tap("OK");
    EXPECT_EQ(screen(), "MAP");
    EXPECT_EQ(profile().getCurSelectedGun(), GUNS::AK47);
    // With the AK47 owned, the recommendation moves on to the next gun.
    EXPECT_EQ(WeaponRecommend::getRecommendWeaponIndex(), int(GUNS::AWP));
}

TEST_F(StoreTest, StackedDialogsUnwindInOrder)
{
    openStore();
    // 3000 coins do not pay for the gun, so Buy puts the dialog for missing coins over the offer.
    // The shop later opens on top of that.
    tapAll({"WpGift", "Gun3", "Buy"});
    watch("Watch");
    tapAll({"OK", "OpenShop"});
    watch("FreeCoins");
    // A second grant arrives while the first one's dialog is still open. It pays as well, which
    // makes three times 2000 with the video from the dialog below, and one OK closes both.
    game->message("ReceiveFromAndroid", "Reward");
    tap("OK");
    EXPECT_EQ(screen(), "IAPSHOP");
    tap("Close");
    EXPECT_EQ(screen(), "NOCOINS");
    EXPECT_EQ(coins(), startingCoins + 3 * videoCoins);
    // Closing uncovers the offer, where Buy now succeeds and returns to the map tab.
    tapAll({"Close", "Buy", "OK"});
    EXPECT_EQ(screen(), "MAP");
    EXPECT_TRUE(weapon(GUNS::AK47).active);
    EXPECT_TRUE(shows(std::to_string(startingCoins + 3 * videoCoins - weapon(GUNS::AK47).price)));
}

TEST_F(StoreTest, TrialGunLastsOneMatch)
{
    openStore();
    // LW2 is the AWP, which the player does not own. The video lends it for the next match.
    tapAll({"Weapon", "LW2"});
    watch("TryGun");
    tapAll({"OK", "Play"});
    awaitScene("map2");
    EXPECT_EQ(profile().getCurSelectedGun(), GUNS::AWP);
    OverUI::EndMatch(true, 0);
    runUntil([&] { return screen() == "QGAMEOVER"; }, 10);
    // The result takes the trial back, and the main slot falls back to the deagle rather than
    // keeping a gun that is locked.
    EXPECT_FALSE(weapon(GUNS::AWP).active);
    EXPECT_EQ(profile().getCurSelectedMainGun(), GUNS::deagle);

    // With ads on, a video covers the result screen and has to be closed before MenuBtn can be
    // reached.
    tapAll({"HostClose", "MenuBtn"});
    awaitScene("UI2");
    EXPECT_EQ(screen(), "WPRECOMMEND");
    tap("Close");
    EXPECT_TRUE(Store::isTab(GameR::gameState));
}

TEST_F(StoreTest, AMatchLeftFromThePauseHasNoOutcomeAndItsTrialLastsUntilTheNextResult)
{
    openStore();
    tapAll({"WpGift", "Gun3"});
    watch("TryGun");
    tapAll({"OK", "Play"});
    awaitScene("map2");
    EXPECT_EQ(profile().getCurSelectedSubGun(), GUNS::AK47);
    tap("Pause");
    // An ad may or may not cover the pause menu, so the wait accepts either button and the ad is
    // closed when it is there.
    runUntil([&] { return reachable("HostClose") || reachable("Exit"); }, 5);
    if (reachable("HostClose"))
        tap("HostClose");
    tap("Exit");
    awaitScene("UI2");
    EXPECT_FALSE(GameR::gameManager->bGameOver) << "a match that is left has no outcome";
    EXPECT_EQ(profile().getCurSelectedSubGun(), GUNS::AK47);

    // The trial survived the match that was left, so it is still carried into this one. The result
    // of this match ends it and brings back the M16.
    enterMatch();
    OverUI::EndMatch(true, 0);
    runUntil([&] { return screen() == "QGAMEOVER"; }, 10);
    EXPECT_EQ(profile().getCurSelectedSubGun(), GUNS::M16);
}

TEST_F(StoreTest, OfferInAMatchReturnsToWhereItWasOpened)
{
    enterMatch();
    seconds(1);
    const int grenades = weapon(GUNS::BOMB).clips;
    // Exactly the price, so the purchase goes through without the dialog for missing coins.
    profile().setCoins(weapon(GUNS::AK47).price);
    tapAll({"Pause", "WpReco", "Gun3", "Buy", "OK"});
    EXPECT_EQ(screen(), "PAUSE");
    EXPECT_EQ(profile().getCurSelectedGun(), GUNS::AK47);
    EXPECT_TRUE(reachable("WpReco"));

    // A fresh match, so that the offer is now opened from play and not from the pause.
    enterMatch();
    seconds(1);
    // The gift cannot be closed, only taken; its gun buttons turn it into a gun's offer, and the gift waits.
    WpRecommend::wpRecommendScript->Show(true, GUNS::BOMB);
    EXPECT_TRUE(reachable("Get"));
    EXPECT_FALSE(reachable("Close"));
    tap("Gun2");
    EXPECT_TRUE(reachable("Close"));
    EXPECT_FALSE(reachable("Get"));
    // Turning the gift into a gun's offer must not mark it as taken, or the grenades would be
    // lost. The mark is set by Get, together with the three grenades.
    EXPECT_FALSE(Prefs::getBool("RewardBombGetedStr"));
    tap("Close");
    WpRecommend::wpRecommendScript->Show(true, GUNS::BOMB);
    tapAll({"Get", "OK"});
    EXPECT_EQ(screen(), "GUIDEPLAY");
    EXPECT_EQ(weapon(GUNS::BOMB).clips, grenades + 3);
    EXPECT_TRUE(Prefs::getBool("RewardBombGetedStr"));
}

TEST_F(StoreTest, EveryServiceButtonShowsSomethingAndLeadsBack)
{
    launch({"--region", "other"});
    GuideMenu::guideMenuScript->setGuidedMenu(true);
    // The way is the button that leads to a page, null for the main menu the game starts on. The
    // pages are visited in a row without a new launch, so their order matters.
    const struct {
        const char* way;
        std::vector<const char*> buttons;
    } pages[] = {{nullptr, {"Rate", "Share", "More", "Game1", "Private", "GetFreeCoins", "MoreGun", "Exit"}},
                 {"Play", {"GetFreeCoins", "WpGift", "DefenseGift", "ACHV", "Shop", "Rank1", "Rank4"}},
                 {"Defense", {"StartGift"}},
                 {"Set", {"Rate", "Game1"}}};
    for (const auto& page : pages) {
        if (page.way)
            tap(page.way);
        const std::string home = screen();
        for (const char* button : page.buttons) {
            SCOPED_TRACE(button);
            tap(button);
            // Play is on all of these pages, so it serves as the sign of a covered page: out of
            // reach while something lies on top, in reach again once the page is back.
            ASSERT_FALSE(reachable("Play"));
            // A button may open dialogs in layers. Up to three are closed, each by the button that
            // fits what lies on top.
            for (int layer = 0; layer < 3 && !reachable("Play"); ++layer)
                tap(game->state().overlay.empty() ? "Close" : "HostClose");
            ASSERT_TRUE(reachable("Play"));
            EXPECT_EQ(screen(), home);
        }
    }
}

TEST_F(StoreTest, GrantForAScreenThatIsGoneGivesNothing)
{
    using enum RewardItem;
    // Sends a reward for each slot while the screen that would have asked for it is not open.
    // Screen, coins and defense must stay as they were, once on the main menu and once in the
    // pause.
    const auto expectNothingFrom = [&](std::initializer_list<RewardItem> slots) {
        const std::string before = screen();
        for (const RewardItem slot : slots) {
            GameImp::fr = slot;
            game->message("ReceiveFromAndroid", "Reward");
            EXPECT_EQ(screen(), before) << nameOf(slot);
        }
        EXPECT_EQ(coins(), startingCoins);
        EXPECT_EQ(profile().deflevel(), 0);
    };
    launch();
    expectNothingFrom({Revive, GetFreeMorG, UnlockMap, WpRecommend, RecommendUI, Defense, RewardX10Coins, TryGun});
    enterMatch();
    seconds(1);
    tap("Pause");
    expectNothingFrom({Revive, UnlockMap, RecommendUI, WpFromStore, Defense, TryGunFromStore});
}

TEST_F(StoreTest, PhoneSideCreditsOnlyWholeNumbers)
{
    openStore();
    // The first text is no number and credits nothing, so the total is 3000 + 250.
    game->message("PayItemByAds", "lots");
    game->message("PayItemByAds", "250");
    EXPECT_TRUE(shows("3250"));
}

TEST_F(StoreTest, LoadoutSellsItsGunAndLeadsBackOrIntoTheMatch)
{
    openStore();
    RecommendUI& loadout = *RecommendUI::recommendUIScript;
    tap("Map1");
    loadout.Show(true);
    const GUNS offered = loadout.curTjWp;
    watch("Watch");
    // The video counts toward the gun on offer without unlocking it yet, so the gun can still be
    // bought.
    EXPECT_EQ(weapon(offered).WatchedAds(), 1);
    profile().setCoins(weapon(offered).price);
    tapAll({"Buy", "OK"});
    EXPECT_EQ(profile().getCurSelectedGun(), offered);
    // An owned gun must not be offered again, so the loadout moves on to another one.
    EXPECT_NE(loadout.curTjWp, offered);
    tap("Back");
    EXPECT_EQ(screen(), "LEVEL");
    tap("Back");
    EXPECT_EQ(screen(), "MAP");

    loadout.Show(true);
    // The loadout starts the map whose level page was open last, here map1.
    tap("Play");
    awaitScene("map1");
}

TEST_F(StoreTest, AResponseGivenNoNameAnswersTheButtonLastRecorded)
{
    openStore();
    // Records the name as a click would and then calls the response without an argument, which
    // makes it fall back on the recorded name.
    const auto press = [](const char* button, const std::function<void()>& response) {
        BtnClick::btnname = button;
        response();
        return GameR::gameState;
    };
    EXPECT_EQ(press("Set", [] { Store::storeScript->StoreBtnResponse(); }), GameState::SET);
    EXPECT_EQ(press("TabMap", [] { Store::storeScript->StoreBtnResponse(); }), GameState::MAP);
    tap("Map1");
    EXPECT_EQ(press("Back", [] { LevelS::levelScript->LevelBtnResponse(); }), GameState::MAP);
    RecommendUI::recommendUIScript->Show(true);
    EXPECT_EQ(press("Weapon", [] { RecommendUI::recommendUIScript->ResponseRecommendUIBtn(); }), GameState::WEAPON);
    // Opened over the weapon tab, so Close has to lead back there.
    Exit::exitScript->ShowExit(true, true);
    EXPECT_EQ(press("Close", [] { Exit::exitScript->ResponseExitBtn(); }), GameState::WEAPON);
}

TEST_F(StoreTest, EntriesWithoutAButtonStillWork)
{
    launch({"--ads", "off"});
    // This value decides what the delayed popup shows. With 1 it is the defense dialog.
    DefenseUI::result = 1;
    profile().setCoins(Store::getUpgradePrice());
    Menu::ShowPopDelay();
    tapAll({"Upgrade", "Close"});
    EXPECT_EQ(profile().deflevel(), 1);
    ASSERT_TRUE(DefenseUI::defenseUIScript->go) << "the effect of the upgrade";
    EXPECT_EQ(DefenseUI::defenseUIScript->go->parent()->name, "EffectPos");

    // With 0 the popup would offer a gun. Owning all of them leaves nothing to offer, so after the
    // delays the screen must still be the main menu.
    for (int gun = 0; gun < gunCount; ++gun)
        GameR::weaponManager->SetGunActive(GUNS(gun));
    DefenseUI::result = 0;
    Menu::ShowPopDelay();
    Loading::loadScript->ShowStartAd();
    Loading::loadScript->HideLoadingDeleay();
    seconds(3);
    EXPECT_EQ(screen(), "MENU");

    Menu::menuScript->DelayOpenExitDialog();
    seconds(3);
    EXPECT_EQ(screen(), "EXIT");
    Exit::exitScript->ShowExitLabel();
    EXPECT_TRUE(game->state().buttons.empty());

    // Starts the load of the chosen map without the Play button. The load halts at the ready mark,
    // so the progress can still be read a second later.
    Store::storeScript->start(Store::loadScene());
    seconds(1);
    EXPECT_EQ(Store::LScene, "map2");
    EXPECT_FLOAT_EQ(GameR::async->progress, SceneLoad::readyProgress);
}

TEST_F(StoreTest, ALateRewardLeavesEveryOpenScreenAWayOut)
{
    launch({"--ads", "off"});
    tap("Play");
    // A reward nobody asked for. Its dialog must close with OK and leave the store's tabs working.
    game->message("ReceiveFromAndroid", "Reward");
    tapAll({"OK", "Defense"});
    EXPECT_TRUE(reachable("BuyM"));

    enterMatch();
    seconds(1);
    // Without coins Buy ends in the dialog for missing coins, and the reward arrives on top of
    // that. After OK the same dialog is back, and closing it leads straight to play instead of to
    // the offer beneath.
    profile().setCoins(0);
    WpRecommend::wpRecommendScript->Show(true, GUNS::AK47);
    tapAll({"TryGun", "Buy"});
    game->message("ReceiveFromAndroid", "Reward");
    tap("OK");
    EXPECT_EQ(screen(), "NOCOINS");
    tap("Close");
    EXPECT_EQ(screen(), "GAMEPLAY");

    // The gift of grenades is no gun to try.
    WpRecommend::wpRecommendScript->Show(true, GUNS::BOMB);
    game->message("ReceiveFromAndroid", "Reward");
    EXPECT_EQ(screen(), "WPRECOMMEND");

    const int grenades = weapon(GUNS::BOMB).clips;
    // Now the slot asks for grenades, so five are paid. The gift stays open and can still be
    // taken.
    GameImp::fr = RewardItem::Grenade;
    game->message("ReceiveFromAndroid", "ChartboostAdsReward");
    tap("OK");
    EXPECT_EQ(weapon(GUNS::BOMB).clips, grenades + 5);
    EXPECT_TRUE(reachable("Get"));
}

TEST_F(StoreTest, TheCoverOffersAGunExceptInTheFirstRun)
{
    launch();
    // The first run comes first because the offer of the second round stays open and would spoil
    // the check for the menu.
    for (const bool startedBefore : {false, true}) {
        GameR::gameManager->bStartedGame = startedBefore;
        Loading::loadScript->ShowWpRecoDelay();
        EXPECT_EQ(screen(), startedBefore ? "WPRECOMMEND" : "MENU");
    }
}

} // namespace
} // namespace kf
