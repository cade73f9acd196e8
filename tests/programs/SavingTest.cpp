/*
 * Kills the playtest program at random moments, then starts it on a copy of its data folder to
 * check that coins and kits match what its answers had reported. Each scripted command states the
 * most it can change, so one cut short by the kill widens the accepted range by just that much.
 * Every life continues from the files that the life before it left. A second test stops the game
 * from writing files and expects it to keep running with its earlier save intact.
 */
#include "engine/math/Random.h"
#include "engine/platform/Log.h"
#include "engine/storage/Prefs.h"
#include "support/Process.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

namespace kf {

namespace {

constexpr int gift = 100'000;
constexpr int kitPrice = 250;
/// More than a second of play wins or spends, and far less than a gift.
constexpr int stakes = 20'000;

int coinsIn(const std::string& answer)
{
    constexpr std::string_view member = R"("coins": )";
    return std::stoi(answer.substr(answer.find(member) + member.size()));
}

Process::Words playtestOn(const TempFolder& data)
{
    return {Process::path("krenfall-playtest"), "--ads", "off", "--data-dir", data.path};
}

struct Command {
    std::string line;
    /// The most that it can take from the player's coins, and add to them.
    int costs = 0;
    int brings = 0;
    int kitsBought = 0;
    bool plays = false;
};

std::vector<Command> buyingAndPlaying()
{
    const Command receive{fmt::format("message AddCoins {}", gift), 0, gift}, settle{"step 20"};
    std::vector<Command> script{{"tap Play"}, settle, {"tap Defense"}, settle};
    // A gift of 100,000 comes before each cost, of 250 here and of at most 20,000 in the play
    // below, so the player can pay every time.
    for (int i = 0; i < 15; ++i)
        script.insert(script.end(), {receive, {"tap BuyM", kitPrice, 0, 1}});
    script.insert(script.end(), {{"tap TabMap"}, settle, {"tap Map1"}, settle, {"tap Play"}, {"step 200"}});
    for (int i = 0; i < 15; ++i)
        script.insert(script.end(), {receive, {"autoplay 1", stakes, stakes, 0, true}});
    return script;
}

class Killed : public testing::Test {
protected:
    struct Savings {
        int coins = 0;
        int kits = 0;
    };

    Killed()
    {
        EXPECT_TRUE(Prefs::open(data.path + "/files"));
        for (const char* tutorial : {"GuidedMenuStr", "GuidedStep1", "GuidedStep2"})
            Prefs::setBool(tutorial, true);
        Prefs::close();
    }

    /// The game works through the whole script without waiting, and dies a moment after one of its answers.
    std::vector<std::string> answersUntilKilled()
    {
        Process game(playtestOn(data));
        for (const Command& command : script)
            game.send(command.line);
        std::vector<std::string> answers;
        // About one life in ten is killed before any answer is read, up to 200 ms into its start.
        // The others die at most about 1 ms after a chosen answer.
        const bool whileStarting = random.value() < 0.1f;
        for (int count = whileStarting ? 0 : random.integer(1, int(script.size())); count > 0; --count)
            answers.push_back(game.readLine().value());
        usleep(random.integer(0, whileStarting ? 200'000 : 1000));
        game.signal(SIGKILL);
        // Answers already in the pipe outlive the kill and count as completed. readLine drops a
        // last line without its newline, so a half-written answer counts as none.
        while (const auto answer = game.readLine())
            answers.push_back(*answer);
        EXPECT_EQ(game.finish().log, "");
        return answers;
    }

    /// On a copy, so that the next life finds the files just as the kill left them.
    Savings startAgain() const
    {
        const TempFolder copy;
        std::filesystem::copy(data.path, copy.path, std::filesystem::copy_options::recursive);
        Process game(playtestOn(copy));
        const int coins = coinsIn(game.ask("step 1"));
        const Process::Ending ending = game.finish();
        EXPECT_TRUE(ending.status == 0 && ending.log.empty()) << ending.log;
        EXPECT_TRUE(Prefs::open(copy.path + "/files") && Prefs::getBool("GuidedMenuStr"));
        Prefs::close();
        return {coins, Prefs::getInt("P.countmedical")};
    }

    const std::vector<Command> script = buyingAndPlaying();
    TempFolder data;
    RandomStream random;
};

/// For a long run, set KRENFALL_KILLS.
TEST_F(Killed, AtAnyMomentTheGameStartsAgainWithEveryCompletedSave)
{
    const char* asked = std::getenv("KRENFALL_KILLS");
    Savings saved = startAgain();
    for (int life = 0; life < (asked ? std::atoi(asked) : 8); ++life) {
        const std::vector<std::string> answers = answersUntilKilled();
        // The first command without an answer may or may not have reached the files. With 50,000
        // coins saved and a cut at the purchase, 49,750 to 50,000 pass. If all were answered, the
        // empty command allows no difference.
        const Command cutShort = answers.size() < script.size() ? script[answers.size()] : Command();
        // Play can use kits up, so once a play command was answered or cut short, the lower bound
        // for kits falls to zero.
        bool played = cutShort.plays;
        for (std::size_t i = 0; i < answers.size(); ++i) {
            ASSERT_TRUE(script[i].plays || answers[i].starts_with(R"({"ok": true)")) << answers[i];
            saved = {coinsIn(answers[i]), saved.kits + script[i].kitsBought};
            played |= script[i].plays;
        }

        SCOPED_TRACE(fmt::format("life {} ended in \"{}\"", life, cutShort.line));
        const Savings found = startAgain();
        ASSERT_GE(found.coins, saved.coins - cutShort.costs);
        ASSERT_LE(found.coins, saved.coins + cutShort.brings);
        ASSERT_GE(found.kits, played ? 0 : saved.kits);
        ASSERT_LE(found.kits, saved.kits + cutShort.kitsBought);
        saved = found;
    }
}

TEST(AFullDisk, LosesNothingThatWasSavedAndTheGameGoesOn)
{
    const TempFolder data;
    Process game(playtestOn(data));
    game.ask("message AddCoins 5");
    // The limit stops writes to regular files but not to pipes, so answers still arrive. The 70
    // coins exist only in memory: 3075 now, 3005 after the restart.
    const rlimit noRoom{0, RLIM_INFINITY};
    ASSERT_EQ(prlimit(game.pid(), RLIMIT_FSIZE, &noRoom, nullptr), 0);
    EXPECT_EQ(coinsIn(game.ask("message AddCoins 70")), 3075);
    EXPECT_EQ(game.finish().status, 0);

    Process again(playtestOn(data));
    EXPECT_EQ(coinsIn(again.ask("step 1")), 3005);
    EXPECT_EQ(again.finish().log, "");
}

} // namespace

} // namespace kf
