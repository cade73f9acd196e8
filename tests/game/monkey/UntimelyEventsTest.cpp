#include "support/GameTest.h"

namespace kf {

namespace {

/// What the monkey found: things that happen when the screen does not expect them.
using UntimelyEvents = GameTest;

TEST_F(UntimelyEvents, ARewardDuringTheMenuTutorialIsShownInFrontOfIt)
{
    launch();
    tap("Play");
    game->message("ReceiveFromAndroid", "Reward");
    tap("OK");
    tap("Defense");
    EXPECT_TRUE(reachable("BuyM"));
}

} // namespace

} // namespace kf
