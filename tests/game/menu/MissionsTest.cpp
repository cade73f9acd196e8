/*
 * Plays through the mission screen set by tapping its buttons and then reading the game's state,
 * the saved settings and the labels on show. A test launches the set first, walks from the main
 * menu to the level page, and often goes on into a match and back. Modes, maps, levels and coins
 * live in the game's global managers, so some tests write these directly and then check that the
 * pages follow. A win has to go through the result screen to count, while a match left from the
 * pause just returns to the menu.
 */
#include "MenuSetTest.h"
#include "content/ui/Kit.h"
#include "engine/platform/Application.h"
#include "engine/storage/Prefs.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "game/enemies/modes/BreakBombModeManager.h"
#include "game/enemies/modes/GangsterManagerS.h"
#include "game/enemies/modes/GangsterQModeManager.h"
#include "game/enemies/modes/HostageRescueModeManager.h"
#include "game/services/kit/GameImp.h"
#include "game/ui/menu/dialogs/Parts.h"
#include "game/ui/menu/missions/LevelInfoFps1.h"
#include "game/ui/menu/missions/MenuFps1.h"
#include "game/ui/menu/missions/StoreFps1.h"

namespace kf {

namespace {

class Missions : public MenuSetTest {
protected:
    void open(const std::string& ads = "off") { launch({"--menu", "missions", "--ads", ads}); }

    void returnToMainMenu()
    {
        leaveMatch();
        EXPECT_EQ(GameR::gameState, GameState::MENU);
    }
};

TEST_F(Missions, LeadsIntoEachModeAndBack)
{
    open();
    // Reduce and Add cancel out, which leaves three gangsters. A tap on a slider lands near its
    // middle, hence a skill of about 50 and about 1.02 for both look settings.
    tapAll({"SettingBtn", "Sensitivity", "SmoothSpeed", "LevelBtn", "01CompetitiveBtn", "mission01", "Reduce", "Add",
            "AiSlider"});
    tap("PlayBtn");
    expectMatch("map1", GameMode::CompetitiveMode);
    EXPECT_EQ(GangsterQModeManager::gangstersCount, 3);
    EXPECT_NEAR(GangsterQModeManager::ai, 50, 1);
    EXPECT_NEAR(Prefs::getFloat(GameR::sensitivityStr), 1.02f, 0.02f);
    EXPECT_NEAR(Prefs::getFloat(GameR::smoothSpeedStr), 1.02f, 0.02f);
    returnToMainMenu();

    tapAll({"PlayBtn", "02BreakBombBtn", "mission02", "PlayBtn"});
    expectMatch("map2", GameMode::BreakBomb);
    returnToMainMenu();

    // The bomb mode started on this PlayBtn, but here it opens the level's task first. After
    // CloseBtn, one press shows the task again and the next one starts the match.
    tapAll({"PlayBtn", "03RescueHostageBtn", "mission03", "PlayBtn"});
    EXPECT_TRUE(shows("Rescue Hostages:1"));
    tapAll({"CloseBtn", "PlayBtn", "PlayBtn"});
    expectMatch("map3", GameMode::HostageRescue);
    EXPECT_EQ(HostageRescueModeManager::curSelectLevel, 1);
    returnToMainMenu();
}

TEST_F(Missions, OnlyTheModesOfThisSetChangeWhatTheLevelPageOffers)
{
    open();
    tap("PlayBtn");
    for (const std::string_view control : {"Level1", "NextBtn", "Add"})
        EXPECT_FALSE(reachable(control)) << control << " before a mode is chosen";
    tap("01CompetitiveBtn");
    // The mode is changed behind the page's back to one this set does not offer. LevelBtn must
    // then leave the controls of the competitive mode in place, so Add stays and no level card
    // appears.
    GameR::modeManager->setCurMode(GameMode::ZombieMode);
    tap("LevelBtn");
    EXPECT_TRUE(reachable("Add"));
    EXPECT_FALSE(reachable("Level1"));
}

TEST_F(Missions, WinsLeadBackAndShowInTheGridAndTheRanks)
{
    open();
    tapAll({"PlayBtn", "02BreakBombBtn", "PlayBtn"});
    expectMatch("map2", GameMode::BreakBomb);
    leaveByResultScreen(true);
    seconds(1.1f);

    tap("PlayBtn");
    // The win on level 1 moves the selection on to level 2 and puts stars on the first card.
    EXPECT_EQ(BreakBombModeManager::curSelectLevel, 2);
    EXPECT_TRUE(Parts::find(*StoreFps1::storeScript->missions.level, "Level1/Stars1").activeSelf());
    // No map is tapped here, so the match runs on map2, still chosen from the bomb level.
    tapAll({"01CompetitiveBtn", "PlayBtn"});
    expectMatch("map2", GameMode::CompetitiveMode);
    leaveByResultScreen(true);

    tapAll({"PlayBtn", "rankBtn"});
    // The bomb win shows as level 2. The competitive win counts for map2 at index 1, while index 0
    // stays at 0.
    EXPECT_EQ(StoreFps1::storeScript->levelModes[1]->text, "2");
    EXPECT_EQ(StoreFps1::storeScript->customModes[0]->text, "0");
    EXPECT_EQ(StoreFps1::storeScript->customModes[1]->text, "1");
    tap("ExitBtn");
    EXPECT_EQ(GameR::gameState, GameState::MENU);
}

TEST_F(Missions, TheSniperLevelWonOnOneMapIsPlayedOnTheNext)
{
    open();
    // Without a mode button pressed, the level page plays the sniper mode.
    tapAll({"PlayBtn", "PlayBtn"});
    expectMatch("map2", GameMode::SniperMode);
    EXPECT_EQ(GangsterManagerS::curSelectLevel, 1);
    leaveByResultScreen(true);

    tapAll({"PlayBtn", "mission01", "PlayBtn"});
    expectMatch("map1", GameMode::SniperMode);
    // Map1 has its own saved level, still 1, yet level 2 is played because the selection was
    // carried over from the win on map2.
    EXPECT_EQ(GameR::modeManager->getSniperModeLevel(0), 1);
    EXPECT_EQ(GangsterManagerS::curSelectLevel, 2);
    EXPECT_TRUE(shows("L2"));
}

TEST_F(Missions, TheGridMarksTheHighestLevelAndTakesOnlyReachedOnes)
{
    open();
    // Index 1 is map2. With level 11 reached, the grid opens on its second page with 11 selected.
    GameR::modeManager->setBombBreakModeLevel(1, 11);
    tapAll({"PlayBtn", "02BreakBombBtn"});
    EXPECT_EQ(BreakBombModeManager::curSelectLevel, 11);
    tapAll({"PreBtn", "NextBtn", "PreBtn", "Level2"});
    EXPECT_EQ(BreakBombModeManager::curSelectLevel, 2);
    // A page holds nine cards, so on the second page Level1 is level 10 and Level3 is level 12.
    // Level 12 is beyond the reached 11, so that tap is ignored and 10 stays selected.
    tapAll({"NextBtn", "Level1", "Level3"});
    EXPECT_EQ(BreakBombModeManager::curSelectLevel, 10);

    LevelInfoFps1::levelInfoFps1->ShowLevelInfo(true);
    EXPECT_TRUE(shows("Defuse Bombs:"));
    tapAll({"CloseBtn", "rankBtn"});
    EXPECT_TRUE(shows("11"));
}

TEST_F(Missions, ShowingTheSkillSliderKeepsTheSkill)
{
    open();
    tapAll({"PlayBtn", "01CompetitiveBtn"});
    for (int ai = 0; ai <= 100; ++ai) {
        GangsterQModeManager::ai = ai;
        // Showing the level page moves the slider to the skill, and a slider move also writes the
        // skill. A rounding slip on the way there and back would change the value just by opening
        // the page.
        StoreFps1::storeScript->ShowLevel(false);
        EXPECT_EQ(GangsterQModeManager::ai, ai);
    }
}

TEST_F(Missions, TheSkillCaptionShowsTheSkillThatWillBePlayed)
{
    open();
    tapAll({"PlayBtn", "01CompetitiveBtn"});
    MissionPage& page = StoreFps1::storeScript->missions;
    const Label& caption = *Parts::find(*page.gangsterAndAiSet, "AiSliderRow/Value").get<Label>();
    page.eAiSlider->setValue(0.496f);
    // 49.6 is cut down to 49, not rounded to 50, and the caption has to agree with the skill the
    // match will use.
    EXPECT_EQ(GangsterQModeManager::ai, 49);
    EXPECT_EQ(caption.text, "49");
    StoreFps1::storeScript->ShowLevel(false);
    EXPECT_EQ(caption.text, "49");

    // The slider cannot hold this one exactly.
    GangsterQModeManager::ai = 53;
    StoreFps1::storeScript->ShowLevel(false);
    EXPECT_EQ(caption.text, "53");
}

TEST_F(Missions, TheMainMenuAnswersOnlyItsOwnButtons)
{
    open();
    Object& menu = *MenuFps1::menuScript->menuFps1;
    for (const char* stranger : {"LevelBtn", "weaponBtn", "rankBtn", "CoinsBtn"}) {
        // The added button carries a name that belongs to another page but reports its click to
        // the main menu, which must ignore it: same state, menu still showing.
        Button& button = content::kit::button(menu, stranger, "", {0, 0});
        button.onClick = [] { MenuFps1::menuScript->OnClick(); };
        tap(stranger);
        EXPECT_EQ(GameR::gameState, GameState::MENU) << stranger;
        EXPECT_TRUE(menu.activeSelf()) << stranger;
        button.object().destroy();
    }
}

TEST_F(Missions, SellsGunsClipsAndMaps)
{
    open();
    GameR::mapManager->GetMapByIndex(2).setActive(false);
    // Tapping the locked map buys it for 2 of the 3000 starting coins and makes it the current
    // one.
    tapAll({"PlayBtn", "mission03"});
    EXPECT_TRUE(GameR::mapManager->GetCurMap().Active());
    expectCoins(2998);

    // 2998 coins do not pay for the AK47 at 6000, so Close shuts the refusal and the gun stays
    // locked.
    tapAll({"weaponBtn", "WeaponW3", "BuyBtn", "Close"});
    EXPECT_FALSE(gun(GUNS::AK47).active || reachable("EquipBtn"));
    setCoins(7777);
    tapAll({"BuyBtn", "BuyClipBtn"});
    EXPECT_EQ(profile().curSelectedSubGun, GUNS::AK47);
    // Five more clips at 180 each make the 900 subtracted below.
    EXPECT_EQ(gun(GUNS::AK47).clips, 5 + 5);
    expectCoins(7777 - 6000 - 900);
    tapAll({"WeaponW1", "EquipBtn"});
    EXPECT_EQ(profile().curSelectedSubGun, GUNS::M16);
}

TEST_F(Missions, DefenseTakesOnlyAWholeNumberAndAsManyPointsAsTheCoinsPay)
{
    open();
    setCoins(30);
    tap("SettingBtn");
    for (const char* typed : {"", "ten", "1.5", "-5", "4294967301", "50"}) {
        // Checked before each entry, so it proves that the previous text was refused. 4294967301
        // is 2^32 + 5 and would pass as 5 if cut to 32 bits. The final 50 is a valid number but is
        // capped at the 30 points that 30 coins buy.
        expectCoins(30);
        StoreFps1::storeScript->options.input->text = typed;
        tap("Upgrade");
    }
    EXPECT_TRUE(shows("Defense:30"));
    expectCoins(0);
}

TEST_F(Missions, TheFreeCoinsVideoPaysCoinsWhateverWasAskedForLast)
{
    open("on");
    // The slot still names an earlier request. FreeCoinsBtn has to replace it, or the video would
    // pay out medical kits instead of 2000 coins.
    GameImp::fr = RewardItem::Medical;
    tapAll({"ShopBtn", "FreeCoinsBtn"});
    watchVideo();
    tap("OK");
    expectCoins(5000);
    EXPECT_EQ(GameR::gameState, GameState::SHOP2);
}

TEST_F(Missions, TheEditorGetsItsFreeCoinsWithoutAVideo)
{
    launch({"--menu", "missions", "--editor"});
    tapAll({"ShopBtn", "FreeCoinsBtn"});
    // In the editor the button adds 10,000,000 to the starting 3000 at once, with no video to
    // watch.
    expectCoins(10'003'000);
}

TEST_F(Missions, ExitAsksFirst)
{
    open();
    // ExitBtn just opens the dialog. The quit request comes from the Exit button inside it.
    tapAll({"ExitBtn", "Close"});
    EXPECT_EQ(GameR::gameState, GameState::MENU);
    EXPECT_FALSE(Application::quitRequested);
    tapAll({"ExitBtn", "Exit"});
    EXPECT_TRUE(Application::quitRequested);
}

} // namespace

} // namespace kf
