/*
 * Lets one monkey loose first in the menus and then in a match under different launch flags, and
 * checks that a way out can be found from an open dialog but not once the game state is NONE.
 */
#include "playtest/Monkey.h"

#include "playtest/WayOut.h"
#include "support/GameTest.h"

#include <sstream>

namespace kf {

namespace {

class MonkeyRun : public GameTest, public testing::WithParamInterface<const char*> { };

TEST_P(MonkeyRun, BreaksNothingInTheMenusOrInAMatch)
{
    std::istringstream flags(GetParam());
    // The iterators split the parameter at whitespace, so "--menu store --region eea" arrives as
    // four arguments; the {} is the end of the stream.
    launch({std::istream_iterator<std::string>(flags), {}});
    playtest::Monkey monkey(*game, 1);
    monkey.run(1500);
    enterMatch();
    monkey.run(1500);
}

INSTANTIATE_TEST_SUITE_P(Flags, MonkeyRun,
                         testing::Values("--menu store --region eea", "--menu store --ads off --editor",
                                         "--menu tabbed --size 800x480", "--menu tabbed --ads off --region eea",
                                         "--menu missions --ads off", "--menu missions --editor"));

using WayOut = GameTest;

TEST_F(WayOut, IsFoundFromADialogButNotFromAScreenThatAnswersNothing)
{
    const auto found = [&] { return playtest::findWayOut(*game, [](const std::string&) {}); };
    launch();
    tap("Set");
    EXPECT_TRUE(found());
    GameR::SetGameState(GameState::NONE);
    EXPECT_FALSE(found());
}

} // namespace

} // namespace kf
