/*
 * Checks how gunmen take turns, notice the player, shoot, reload, search and fall, and how waves,
 * hostages and bombs decide a match. Tests of single gunmen make them with gunmanAt and rouse them
 * with a hit or a change of state. Tests of a whole mode set its static numbers first and then
 * call startMode, so that the mode begins with them. Where a check follows a hit or a kill with no
 * frame between, the change has to happen within that call.
 */
#include "Arena.h"
#include "engine/math/Random.h"
#include "game/core/campaign/NumericalFactory.h"
#include "game/enemies/gunman/Terrorist.h"
#include "game/enemies/modes/BreakBombModeManager.h"
#include "game/enemies/modes/GangsterQModeManager.h"
#include "game/enemies/modes/HostageRescueModeManager.h"
#include "game/enemies/objectives/Hostage.h"
#include "game/ui/match/OverUI.h"

namespace kf {
namespace {

using Competitive = GangsterQModeManager;
using Rescue = HostageRescueModeManager;

class GunmanModes : public Arena {
protected:
    /// Idle, facing north, with the numbers of a first match.
    Terrorist& gunmanAt(Vec3 place)
    {
        // The mode is set without startMode, so the floor holds no gunmen but those a test asks
        // for.
        GameR::modeManager->curMode = GameMode::CompetitiveMode;
        Competitive::gangsterQModeManager->MakeGangsters(place);
        frames(2);
        // The newest gunman is taken to be the last in the list, which lets a test make several in
        // a row.
        return *enemies().back()->get<Terrorist>();
    }

    // The index counts the living, so a kill moves those behind down by one. With too few enemies,
    // at throws instead of reading past the end.
    static RoleState stateOf(int index) { return enemies().at(index)->get<Role>()->roleState; }
    static Hostage& hostage(int index) { return *Rescue::hostageRescueModeManager->hostagesList.at(index); }

    void standBy(const Hostage& hostage, float distance)
    {
        placePlayer(hostage.object().position() - Axis::forward * distance);
    }
};

TEST_F(GunmanModes, ADeadFightersPlaceGoesToTheNextInLine)
{
    // Large enough that new waves keep coming until one of them has four gunmen.
    Competitive::eCount = 100;
    startMode(GameMode::CompetitiveMode);
    // Clears wave after wave, with 3.1 s for the next to arrive, until there is a fighter with
    // three others in line behind him.
    while (enemies().size() < 4) {
        killAll();
        seconds(3.1f);
    }
    EXPECT_EQ(stateOf(1), RoleState::RandomWalk);
    EXPECT_EQ(stateOf(2), RoleState::Hide);
    kill(*enemies()[0]);
    // The list has moved up, so this is the gunman who was walking about as number 1. No frame has
    // passed since the kill.
    EXPECT_EQ(stateOf(0), RoleState::Fighting);
}

TEST_F(GunmanModes, AGunmanInWaitFightsOnlyOnceThePlayerIsClose)
{
    // The two stand 40 apart one way and 34 the other, about 52 in all.
    placePlayer({-20, 0, -20});
    Terrorist& gunman = gunmanAt({20, 0, 14});
    gunman.ChangeRoleState(RoleState::ReadyFight);
    seconds(1);
    EXPECT_EQ(gunman.roleState, RoleState::ReadyFight);
    placePlayer(gunman.object().position() + gunman.object().forward() * 2.f);
    EXPECT_TRUE(runUntil([&] { return gunman.roleState == RoleState::Fighting; }, 1));
}

TEST_F(GunmanModes, AKnifeMatchGivesItsOwnChanceToHit)
{
    Terrorist& gunman = gunmanAt({0, 0, 14});
    // Set after the gunman is made, because gunmanAt switches to the competitive mode.
    GameR::modeManager->curMode = GameMode::KnifeMode;
    Competitive::ai = 50;
    NumericalFactory::EquipZombieNumerical(gunman, false);
    // An ai of 50 has to come out as a chance of one half.
    EXPECT_FLOAT_EQ(gunman.hitPlayRandom, 0.5f);
}

TEST_F(GunmanModes, AWaveLargerThanTheMapSpawnsOneGunmanToAPoint)
{
    // The FreePoint node is a point itself, so without its children there is exactly one place
    // left to spawn at.
    for (Object* spare : point("FreePoint").children())
        spare->destroy();
    frames(1);
    Competitive::eCount = 2;
    startMode(GameMode::CompetitiveMode);
    // With an eCount of 2 and one gunman to a wave, the first kill must not win the match and the
    // second must. The wait sits in the loop's step, so the next wave has arrived before it is
    // counted.
    for (int wave = 1; wave <= 2; ++wave, seconds(3.1f)) {
        ASSERT_EQ(enemies().size(), 1u);
        killAll();
        EXPECT_EQ(won(), wave == 2);
    }
}

TEST_F(GunmanModes, AGunmanOnlyFightsAPlayerWithinFiveMetresUntilHeIsHit)
{
    // The player stands at the origin and gunmen face north. The first is 4.9 away and looks at
    // him, the second is sqrt(1 + 36), about 6.1, away, and the third is only 3 away but has his
    // back to him.
    Terrorist& near = gunmanAt({0, 0, -4.9f});
    Terrorist& far = gunmanAt({1, 0, -6});
    Terrorist& turnedAway = gunmanAt({0, 0, 3});
    EXPECT_EQ(near.roleState, RoleState::Fighting);
    EXPECT_EQ(far.roleState, RoleState::Idle);
    EXPECT_EQ(turnedAway.roleState, RoleState::Hide);

    hit(turnedAway.object());
    EXPECT_EQ(turnedAway.roleState, RoleState::Fighting);
    EXPECT_TRUE(turnedAway.CanSeeTarget(Role::towardPlayer));
    // A hit on the body takes 50, which leaves half of his 100.
    EXPECT_EQ(turnedAway.blood, 50);
    EXPECT_EQ(profile().shoothited, 1);
}

TEST_F(GunmanModes, AGunmanFiresThirtyShotsAndReloads)
{
    Terrorist& gunman = gunmanAt({0, 0, 10});
    // A certain hit and a force of 2 make the sum exact: 30 shots take 60.
    gunman.SetHitPlayRandom(1);
    gunman.SetAttackforce(2);
    gunman.tAnimIndex.fStandRunWalkOrCrouchShoot = Stance::Stand;
    // At ten metres, with his back to the player, he would not start the fight on his own.
    hit(gunman.object());
    ASSERT_TRUE(runUntil([&] { return gunman.roleState == RoleState::Reload; }));
    EXPECT_EQ(damageTaken(), 60);
    ASSERT_TRUE(runUntil([&] { return gunman.roleState == RoleState::Fighting; }, 3));
    EXPECT_EQ(gunman.bulletsPerClip, 30);
}

TEST_F(GunmanModes, AGunmanWhoLostThePlayerFindsHimAgain)
{
    Terrorist& gunman = gunmanAt({0, 0, 10});
    gunman.tAnimIndex.fStandRunWalkOrCrouchShoot = Stance::Stand;
    // Out of sight before the hit lands, so the gunman is drawn into a fight with someone he
    // cannot see.
    placePlayer(behindTheWall);
    hit(gunman.object());
    ASSERT_TRUE(runUntil([&] { return gunman.roleState == RoleState::FindingPlayer; }, 1));
    // Three steps of a search, and then straight for the player. The first is what is left of his hold in the fight,
    // 10.5 s at most, and the others take 5 s at most.
    const NavAgent& agent = *gunman.object().get<NavAgent>();
    // The limit is 10.5 + 5 + 5. The agent's destination is watched instead of the gunman's place,
    // as it shows the choice of the player's position as soon as it is made.
    EXPECT_TRUE(runUntil([&] { return horizontalDistance(agent.destination(), behindTheWall) < 0.1f; }, 20.5f));
    EXPECT_TRUE(runUntil([&] { return gunman.roleState == RoleState::Fighting; }, 30));
}

TEST_F(GunmanModes, AGunmanLeansToAimAtThePlayerAndFallsFlat)
{
    Terrorist& gunman = gunmanAt({0, 0, 4});
    gunman.tAnimIndex.fStandRunWalkOrCrouchShoot = Stance::Stand;
    hit(gunman.object());
    seconds(1);
    ASSERT_EQ(gunman.roleState, RoleState::Fighting);
    const Vec3 toAimPoint = normalized(Role::towardPlayer->position() - gunman.object().position());
    // Makes sure that there is something to lean for. From 4 m, a slope of 0.3 means a target
    // about 1.26 m above his own position, so a figure held level could not pass the next check.
    ASSERT_GT(toAimPoint.y, 0.3f);
    const Vec3 figure = gunman.object().find("Figure")->forward();
    EXPECT_NEAR(figure.y, toAimPoint.y, 0.01f);

    kill(gunman.object());
    seconds(2);
    // The origin of each hit box has to end between the floor and half a metre above it, so that
    // no limb sticks up or sinks in.
    for (const Ref<Collider>& box : gunman.object().getAllInChildren<Collider>()) {
        const float height = box->object().pose().point(Vec3(0)).y;
        EXPECT_GT(height, 0) << box->object().name;
        EXPECT_LT(height, 0.5f) << box->object().name;
    }
}

TEST_F(GunmanModes, AKillAfterTheLossPaysAtOnceAndItsWinWaitsForARevive)
{
    // A single gunman, so his death is also the one that would win the match.
    Competitive::eCount = 1;
    startMode(GameMode::CompetitiveMode);
    OverUI::EndMatch(false, 0);
    // Read after the loss, so that the difference is the pay for the kill alone. This time it goes
    // straight to the purse, unlike a kill during the match.
    const int coins = profile().getCoins();
    killAll();
    frames(2);
    EXPECT_FALSE(won());
    // One head shot: twice the price of one of the handgun's rounds, at 10 coins each.
    EXPECT_EQ(profile().getCoins(), coins + 20);
    EXPECT_EQ(GameManagerR::rewardCoins, 20);
    // The win that the kill has earned is held back until the match is open again, and then needs
    // no further kill.
    OverUI::overUIScript->reopenMatch();
    frames(2);
    EXPECT_TRUE(won());
}

TEST_F(GunmanModes, AfterTheMatchAFighterWalksOnWithoutTurningAndKeepsWalkingWhereHeStops)
{
    Terrorist& gunman = gunmanAt({-3, 0, 12});
    hit(gunman.object());
    frames(1);
    const Ref<NavAgent> agent = gunman.object().get<NavAgent>();
    ASSERT_EQ(agent->angularSpeed, 0);
    OverUI::EndMatch(false, 0);
    frames(1);
    EXPECT_EQ(gunman.roleState, RoleState::RandomWalk);
    EXPECT_EQ(agent->angularSpeed, 0);

    // Once he is within half a metre of his goal he has nowhere left to go, and a second later he
    // must still show a walk or a run.
    ASSERT_TRUE(
        runUntil([&] { return horizontalDistance(gunman.object().position(), agent->destination()) <= 0.5f; }, 40));
    seconds(1);
    Animator& animator = *gunman.object().get<Animator>();
    EXPECT_TRUE(animator.inState(0, "Base Layer.walk") || animator.inState(0, "Base Layer.run"));
}

TEST_F(GunmanModes, OneGunmanGuardsAHostageAndTheNextTakesOver)
{
    // South of the wall, with the spawn points on the other side.
    placePlayer({0, 0, -9.8f});
    startMode(GameMode::HostageRescue);
    ASSERT_EQ(enemies().size(), 2u);
    EXPECT_EQ(stateOf(0), RoleState::SeekHostage);
    EXPECT_EQ(stateOf(1), RoleState::Fighting);
    EXPECT_TRUE(runUntil([] { return stateOf(0) == RoleState::NurseHostage; }, 20));
    kill(*enemies()[0]);
    // The one who was second has moved up to index 0 and must have left the fight for the hostage
    // during the kill itself.
    EXPECT_EQ(stateOf(0), RoleState::SeekHostage);
}

TEST_F(GunmanModes, HostagesAreRescuedFromWithinReachAndFollow)
{
    startMode(GameMode::HostageRescue);
    killAll();
    // Just out of reach, while the 2.45 further down is just within it, so the limit lies between
    // the two.
    standBy(hostage(0), 2.6f);
    seconds(2);
    EXPECT_FALSE(Rescue::rescueingHostag);

    standBy(hostage(0), 2.45f);
    seconds(3);
    EXPECT_TRUE(Rescue::rescueingHostag);
    // Three seconds are enough to begin a rescue but not to finish it; the next wait allows five
    // more.
    EXPECT_FALSE(hostage(0).bRescued);
    ASSERT_TRUE(runUntil([] { return hostage(0).bRescued; }, 5));
    EXPECT_TRUE(shows("1/2"));
    placePlayer({0, 0, 0});
    seconds(8);
    // The player stands at the origin, so the distance from there shows that the hostage has
    // followed him.
    EXPECT_LT(glm::length(hostage(0).object().position()), 2.1f);
    EXPECT_FALSE(won());
    // Sent to a hostage who is already free: he goes to Up at once and is back at Stand one frame
    // later.
    hostage(0).object().send(Messages::Rescued);
    EXPECT_EQ(hostage(0).roleState, HostageRoleState::Up);
    frames(1);
    EXPECT_EQ(hostage(0).roleState, HostageRoleState::Stand);

    standBy(hostage(1), 2);
    EXPECT_TRUE(runUntil(won));
}

TEST_F(GunmanModes, EachHostageIsPlacedBeforeTheNextPlaceIsDrawn)
{
    startMode(GameMode::HostageRescue);
    Rescue& rescue = *Rescue::hostageRescueModeManager;
    ASSERT_EQ(rescue.needRescueHostageCount, 2);
    // Drops the pair that startMode made, so that index 0 and 1 mean the hostages created below.
    rescue.hostagesList.clear();
    constexpr std::uint64_t seed = 11;
    // The game's generator and the test's own stream get the same seed, so the test can repeat the
    // game's draws one by one.
    Random::seed(seed);
    rescue.CreateHostages();

    // A place among the five, the first hostage's wait for his first cry, and a place among the four left.
    std::vector<float> places{-12, -6, 0, 6, 12};
    RandomStream draws(seed);
    const auto take = [&] {
        // The upper bound is left out of the draw, so the index is valid. If the first draw gives
        // 2, x is 0, and the second hostage chooses among -12, -6, 6 and 12.
        const auto place = places.begin() + draws.integer(0, int(places.size()));
        const float x = *place;
        places.erase(place);
        return x;
    };
    const float first = take();
    // The value is not used, but the draw has to be made, or the second place would be taken from
    // the wrong number. This is what ties the test to the order of placing and drawing.
    draws.real(2, 4.5f);
    const float second = take();
    EXPECT_NEAR(hostage(0).object().position().x, first, 0.01f);
    EXPECT_NEAR(hostage(1).object().position().x, second, 0.01f);
}

TEST_F(GunmanModes, ARescueCutShortDoesNotReachTheNextMatch)
{
    startMode(GameMode::HostageRescue);
    standBy(hostage(0), 2);
    ASSERT_TRUE(runUntil([] { return Rescue::rescueingHostag; }, 2));
    // The flag is static, so it outlives the objects of the old match and has to be cleared for
    // the new one.
    enterMatch(GameMode::BreakBomb);
    EXPECT_FALSE(Rescue::rescueingHostag);
}

TEST_F(GunmanModes, BombsThatAreNotDefusedGoOffWhenTheMatchIsLost)
{
    BreakBombModeManager& manager = *BreakBombModeManager::breakBombModeManager;
    BreakBombModeManager::curSelectLevel = 2;
    startMode(GameMode::BreakBomb);
    // Starting the mode leaves the list empty, so the test calls CreateBombs itself.
    EXPECT_TRUE(manager.bombsList.empty());
    manager.CreateBombs();
    ASSERT_EQ(manager.bombsList.size(), 2u);

    manager.bombsList[0]->send(Messages::Breaked);
    frames(2);
    // A reference in the list turns false once its bomb is gone, while the entry stays, so the
    // entries are tested and not the size.
    EXPECT_FALSE(manager.bombsList[0]);
    EXPECT_TRUE(manager.bombsList[1]);
    // The bomb that is left goes with the lost match, with no message sent to it by the test.
    OverUI::EndMatch(false, OverUI::timeUp);
    frames(2);
    EXPECT_FALSE(manager.bombsList[1]);
}

} // namespace
} // namespace kf
