/*
 * Plays whole matches from start to end, with the bot or with an idle player, and checks how they
 * end. WholeMatch holds the two ways to finish a match, a win by the bot and a loss that must be
 * shown once; OnEveryMap repeats bot matches on each map, and Replay compares the traces of
 * separate runs. Levels and enemy counts are static fields of the mode managers, so they are set
 * before the match is entered.
 */
#include "game/core/GameManagerR.h"
#include "game/core/GamePlayR.h"
#include "game/core/Tags.h"
#include "game/enemies/modes/BreakBombModeManager.h"
#include "game/enemies/modes/EliteQModeManager.h"
#include "game/enemies/modes/GangsterManagerS.h"
#include "game/enemies/modes/GangsterQModeManager.h"
#include "game/enemies/modes/HostageRescueModeManager.h"
#include "game/enemies/modes/ZombieQModeManager.h"
#include "game/player/controls/MoveR.h"
#include "support/FreshProcess.h"
#include "support/GameTest.h"

#include <sstream>

namespace kf {
namespace {

class WholeMatch : public GameTest {
protected:
    // Returns a result instead of asserting, so that a caller can go on with the next mode or
    // level and add its own message. Time running out counts as a failure too, since both gameOver
    // and win are required.
    testing::AssertionResult botWins(GameMode mode, int map = 2)
    {
        enterMatch(mode, map);
        game->autoplay(400);
        const playtest::State end = game->state();
        if (end.gameOver && end.win)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << game->answer("step 1");
    }

    /// The player does nothing until he has lost.
    void expectLoss(std::string_view title)
    {
        ASSERT_TRUE(runUntil([] { return GameR::gameManager->bGameOver; }, 300));
        EXPECT_FALSE(GameR::gameManager->bWin);
        ASSERT_TRUE(runUntil([&] { return shows(title); }));

        // The coins are read once the title is up. Two more minutes must then neither pay again,
        // nor count a second play, nor replace the title.
        const int coins = profile().getCoins();
        seconds(120);
        EXPECT_TRUE(shows(title));
        EXPECT_EQ(GameR::gameManager->PlayCount(), 1);
        EXPECT_EQ(profile().getCoins(), coins);
    }
};

TEST_F(WholeMatch, TheBotWinsEveryModeOneAfterAnother)
{
    GangsterQModeManager::eCount = 8;
    BreakBombModeManager::curSelectLevel = 3;
    // The matches follow one another in one process, so whatever a mode leaves in its statics
    // meets the next one. The sniper mode comes twice to show that it can also start after all the
    // others.
    for (const GameMode mode : {GameMode::SniperMode, GameMode::ZombieMode, GameMode::CompetitiveMode,
                                GameMode::HostageRescue, GameMode::BreakBomb, GameMode::SniperMode}) {
        EXPECT_TRUE(botWins(mode));
        seconds(4);
    }
    // These counts are read after the last match, so the later modes must have left them alone.
    // The competitive count equals the eCount of 8 set above.
    EXPECT_EQ(GangsterQModeManager::killedCount, 8);
    EXPECT_EQ(ZombieQModeManager::killedCount, 3);
    EXPECT_EQ(HostageRescueModeManager::hasRescueHostageCount, 2);
    EXPECT_EQ(BreakBombModeManager::killedCount, 4);
}

TEST_F(WholeMatch, TheBotWinsACompetitiveMatchFromAPerchWithoutWalking)
{
    GangsterQModeManager::eCount = 6;
    // Levels repeat over the nine spots of a map, so level 17 leads to spot 7: (17 - 1) % 9 = 7.
    GangsterManagerS::curSelectLevel = 17;
    enterMatch(GameMode::CompetitiveMode, 1);
    seconds(1);
    const Vec3 perch = Object::findWithTag(Tags::PlayerPosition)->find("Map1/PlayerPos7")->position();
    EXPECT_LT(glm::distance(Object::findWithTag(Tags::Player)->position(), perch), 0.5f);
    EXPECT_FALSE(GamePlayR::move->mayWalk());
    game->autoplay(400);
    EXPECT_TRUE(GameR::gameManager->bWin);
    EXPECT_LT(glm::distance(Object::findWithTag(Tags::Player)->position(), perch), 0.5f);
}

TEST_F(WholeMatch, TheBotSurvivesThreeEliteWaves)
{
    enterMatch(GameMode::EliteMode);
    // Forty turns of 10 make the same 400 that a whole match gets elsewhere. The loop stops as
    // soon as the fourth wave is reached, which means three have been survived.
    for (int i = 0; i < 40 && EliteQModeManager::curWave <= 3; ++i)
        game->autoplay(10);
    EXPECT_GT(EliteQModeManager::curWave, 3);
    EXPECT_GE(EliteQModeManager::killedCount, 6);
}

TEST_F(WholeMatch, DeathIsShownOnce)
{
    enterMatch(GameMode::CompetitiveMode);
    // With so little health left the idle player dies early, well before the clock could end the
    // match.
    profile().blood = 5;
    expectLoss("YOU FAIL");
}

TEST_F(WholeMatch, TimeUpIsShownOnce)
{
    // Gangsters in this mode hold their fire until the first hit, so an idle player lives until
    // the time is up.
    enterMatch(GameMode::SniperMode);
    expectLoss("TIME UP");
}

TEST_F(WholeMatch, AFallenCrystalIsShownOnceAndSparesTheNextMatch)
{
    // From this spot on the ground the zombies pass the idle player by, on their way to the crystal.
    GangsterManagerS::curSelectLevel = 2;
    enterMatch(GameMode::ZombieMode);
    expectLoss("TIME UP");
    // The title is the same as when the clock runs out; only the crystal's health tells that it
    // was the zombies who ended this match.
    EXPECT_LT(ZombieQModeManager::crystalBlood, 0);
    EXPECT_TRUE(botWins(GameMode::CompetitiveMode));
}

/// Each run starts from the state of a new process, so that nothing of an earlier run can tell on the next.
class Replay : public GameTest {
protected:
    std::string traceOf(int seed)
    {
        // The old game must be gone before the process state is reset, and the new one is made
        // only after that.
        game.reset();
        resetProcess();
        ++runs;
        // Nothing may depend on addresses, so every run gets other ones.
        const std::vector<std::string> clutter(runs * 101, std::string(runs * 37, ' '));
        // A folder of its own keeps a run from loading the profile that an earlier one saved.
        const std::string data = fmt::format("{}/data{}", folders.path, runs);
        game.emplace(desktop::Options::parse(desktop::Program::Playtest,
                                             {"--ads", "off", "--seed", std::to_string(seed), "--data-dir", data})
                         .value());
        std::ostringstream trace;
        for (const GameMode mode : {GameMode::SniperMode, GameMode::EliteMode}) {
            enterMatch(mode);
            // A finished match ends its part of the trace early; otherwise thirty answers are
            // recorded, each with the places of all the people.
            for (int i = 0; i < 30 && !GameR::gameManager->bGameOver; ++i)
                trace << game->answer("autoplay 1") << places() << std::endl;
        }
        EXPECT_EQ(Log::errorCount(), 0);
        return trace.str();
    }

private:
    // The default format writes a float with as many digits as it takes to read the same value
    // back, so even the smallest drift between two runs changes the text.
    static std::string places()
    {
        std::string text;
        for (const std::string_view tag : {Tags::Player, Tags::Gangsters}) {
            for (const Ref<Object>& person : Object::findAllWithTag(tag))
                text += fmt::format(" {} {}", person->position().x, person->position().z);
        }
        return text;
    }

    TempFolder folders;
    int runs = 0;
};

TEST_F(Replay, TheSameSeedAndInputGiveTheSameMatch)
{
    const std::string first = traceOf(7);
    EXPECT_EQ(traceOf(7), first);
    // Another seed must change the trace; without this check a trace that recorded nothing of the
    // match would pass as well.
    EXPECT_NE(traceOf(8), first);
}

class OnEveryMap : public WholeMatch, public testing::WithParamInterface<int> { };

TEST_P(OnEveryMap, TheBotWinsASniperMatchFromEverySpot)
{
    launch({"--ads", "off"});
    // The parameter counts maps from 1 and GetMapByIndex from 0, while level k stands for the k-th
    // spot.
    for (int level = 1; level <= GameR::mapManager->GetMapByIndex(GetParam() - 1).playerPosCount(); ++level) {
        GangsterManagerS::curSelectLevel = level;
        EXPECT_TRUE(botWins(GameMode::SniperMode, GetParam())) << "level " << level;
    }
}

TEST_P(OnEveryMap, TheBotWinsAHostageMatch)
{
    HostageRescueModeManager::curSelectLevel = 4;
    EXPECT_TRUE(botWins(GameMode::HostageRescue, GetParam()));
}

// The end of Range is exclusive, hence the + 1. The number of the map becomes the last part of the
// test's name.
INSTANTIATE_TEST_SUITE_P(Maps, OnEveryMap, testing::Range(1, MapManagerR::mapCount + 1),
                         testing::PrintToStringParamName());

} // namespace
} // namespace kf
