/*
 * Plays the same match twice in separate processes, the second time with a screenshot after every
 * command, and expects the same answers, so drawing must not change the course of the game.
 */
#include "support/Process.h"

#include <gtest/gtest.h>

namespace kf {

namespace {

/// The answers on the way from a fresh profile through a match.
std::string playThrough(bool drawing)
{
    const TempFolder pictures;
    Process game({Process::path("krenfall-playtest"), "--ads", "off", "--size", "400x240"});
    std::string answers;
    const auto ask = [&](const std::string& command) {
        answers += game.ask(command) + "\n";
        // The screenshot's answer is checked but kept out of answers, as only one of the two runs
        // has it.
        if (drawing) {
            EXPECT_TRUE(game.ask("screenshot " + pictures.path + "/screen.png").starts_with(R"({"ok": true)"));
        }
    };
    for (const std::string button :
         {"Play", "Defense", "BuyM", "Upgrade", "Weapon", "LW8", "BuyClipsButton", "TabMap", "Map1", "Play"}) {
        ask("tap " + button);
        ask("step 20");
    }
    ask("step 200");
    for (int i = 0; i < 50; ++i)
        ask("autoplay 1");
    return answers;
}

TEST(Drawing, MakesNoDifferenceToAMatch)
{
    const std::string unseen = playThrough(false);
    // Two runs that both went wrong early could be equal too, so the first has to reach a win.
    EXPECT_NE(unseen.find(R"("win": true)"), unseen.npos);
    EXPECT_EQ(playThrough(true), unseen);
}

} // namespace

} // namespace kf
