/*
 * Plays the sniper mode in the bare arena and checks its waves, the gangsters' states and the
 * medical kit. Most tests call firstWaveOf, which chooses a level through a static field, starts
 * the mode and waits for the first gangsters; after that they reach into the live GangsterS
 * components, force a state and let game time run until the next one follows. Because enemies()
 * drops the dead, an index means another man after a kill. The last test needs no game and only
 * draws clips.
 */
#include "Arena.h"
#include "engine/navigation/NavAgent.h"
#include "engine/platform/Log.h"
#include "game/enemies/modes/GangsterManagerS.h"
#include "game/enemies/sniper/GangsterS.h"

#include <gmock/gmock.h>

#include <set>

namespace kf {
namespace {

// A failed ASSERT inside firstWaveOf leaves only that helper, not the test that called it.
class SniperMode : public Arena {
protected:
    /// Levels 1, 10, 19 and so on share the arena's one area.
    void firstWaveOf(int level)
    {
        GangsterManagerS::curSelectLevel = level;
        startMode(GameMode::SniperMode);
        seconds(2.9f);
        ASSERT_TRUE(enemies().empty());
        // The wave is due between 2.9 and 3.1 seconds after the start: nobody may be there before
        // this step, and the tests count on the gangsters after it.
        seconds(0.2f);
    }

    static GangsterS& gangster(int index) { return *enemies().at(index)->get<GangsterS>(); }
    static long countIn(GangsterStateS state)
    {
        return std::ranges::count_if(enemies(),
                                     [&](auto& enemy) { return enemy->template get<GangsterS>()->gState == state; });
    }
};

TEST_F(SniperMode, TwoBodyHitsOrOneHeadShotKillAndPayAtOnce)
{
    firstWaveOf(1);
    ASSERT_EQ(enemies().size(), 2u);
    const int coins = profile().getCoins();
    // The object is held by reference because it leaves enemies() when it dies, while the test
    // goes on shooting at its body.
    Object& first = *enemies()[0];
    hit(first);
    EXPECT_EQ(first.get<GangsterS>()->gBlood, 50);
    // The first of these rounds takes the remaining 50 and kills, the second strikes the body.
    // With the round before the loop that makes two paid rounds: 2 rounds x 10 coins x 2 = 40.
    for (int i = 0; i < 2; ++i)
        hit(first);
    // Twice the price of the two rounds; the hit on the body counts for nothing.
    EXPECT_EQ(profile().getCoins(), coins + 40);
    EXPECT_FALSE(won());

    // The list has moved up, so index 0 is now the second gangster, and his death wins the level.
    hit(*enemies().at(0), true);
    EXPECT_TRUE(won());
    EXPECT_EQ(GangsterManagerS::headshots, 1);
    EXPECT_EQ(profile().shoothited, 0);
}

TEST_F(SniperMode, WavesOfFourOrFiveComeUntilTheLevelIsKilled)
{
    firstWaveOf(10);
    // Level 10 has eleven gangsters. Waves of 5, 4 and 2 pass, and so do 4, 4 and 3, since the
    // last wave is cut down to whoever is left. The step of the loop waits 3.1 seconds for the
    // next wave.
    for (int left = 11; left > 0; seconds(3.1f)) {
        const int size = int(enemies().size());
        ASSERT_TRUE(size == std::min(left, 4) || size == std::min(left, 5)) << size << " of " << left;
        // Checked before this wave is killed, so a body found here would be one that the wave
        // before had left lying for over three seconds.
        EXPECT_FALSE(Object::findWithTag(Tags::GangstersDeath));
        killAll();
        left -= size;
        EXPECT_EQ(won(), left == 0);
    }
}

TEST_F(SniperMode, NobodyShootsBeforeTheFirstHitAndThenAFightersPlaceIsHandedOn)
{
    firstWaveOf(10);
    seconds(20);
    EXPECT_EQ(damageTaken(), 0);

    // Both statics are set by hand in place of a first hit: one place for a fighter, and the fight
    // open. From here on all but one man should wait in ReadyFight.
    GangsterS::fightingGCount = 1;
    GangsterS::crossFireState = CrossFireState::CrossFire;
    const long others = std::ssize(enemies()) - 1;
    ASSERT_TRUE(runUntil([&] { return countIn(GangsterStateS::ReadyFight) == others && damageTaken() > 0; }, 40));
    // The man who isn't waiting may be in some other state, such as Reload, so the test holds on
    // until gangster 0 himself is fighting. Only the death of a fighter frees a place.
    ASSERT_TRUE(runUntil([&] { return gangster(0).gState == GangsterStateS::Fighting; }));
    kill(gangster(0).object());
    frames(1);
    EXPECT_EQ(countIn(GangsterStateS::Fighting), 1);
}

TEST_F(SniperMode, AnotherGangsterInTheWayHidesThePlayer)
{
    firstWaveOf(1);
    GangsterS& seeker = gangster(0);
    GangsterS& other = gangster(1);
    // With his script off and his agent halted the other man stays where the test puts him,
    // halfway along the seeker's line toward the origin.
    other.setEnabled(false);
    other.object().get<NavAgent>()->halt();
    seeker.object().setPosition({0, 0, 12});
    seeker.object().lookAt(Vec3(0));
    other.object().setPosition({0, 0, 6});
    frames(1);

    std::vector<std::string> lines;
    Log::setVerbose(true);
    // The state alone proves little, as a seeker who never looked would also remain in
    // FindingPlayer. The logged line shows that he looked and met the other man's body or head.
    Log::setListener([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    seeker.gState = GangsterStateS::FindingPlayer;
    frames(1);
    EXPECT_EQ(seeker.gState, GangsterStateS::FindingPlayer);
    EXPECT_THAT(lines, testing::Contains(testing::AnyOf("noplayerGangsterBody", "noplayerGangsterHead")));

    other.object().setPosition({8, 0, 6});
    EXPECT_TRUE(runUntil([&] { return seeker.gState == GangsterStateS::Fighting; }, 0.2f));
    // The listener refers to the local vector, so it must go before the test returns. The checks
    // since it was set are all EXPECTs, which can't leave the test early.
    Log::setListener({});
}

TEST_F(SniperMode, AnEmptyClipIsReloadedWithTwentyRounds)
{
    firstWaveOf(1);
    GangsterS& fighter = gangster(0);
    // The first clip depends on the gun, 20 rounds for an AK47 and 12 otherwise, but a reload
    // gives 20 to either.
    EXPECT_EQ(fighter.bulletsPerClip, fighter.gunType == GunType::AK47 ? 20 : 12);
    fighter.gState = GangsterStateS::Fighting;
    ASSERT_TRUE(runUntil([&] { return fighter.gState == GangsterStateS::Reload; }, 50));
    EXPECT_EQ(fighter.bulletsPerClip, 0);
    ASSERT_TRUE(runUntil([&] { return fighter.gState == GangsterStateS::Fighting; }, 3));
    EXPECT_EQ(fighter.bulletsPerClip, 20);
}

TEST_F(SniperMode, AReloadEndsEvenIfNoFightingClipWasChosen)
{
    firstWaveOf(1);
    // Forcing Reload directly skips Fighting, the state in which a fighting clip would have been
    // chosen. The reload must still come to its end within three seconds.
    gangster(0).gState = GangsterStateS::Reload;
    EXPECT_TRUE(runUntil([&] { return gangster(0).gState == GangsterStateS::Fighting; }, 3));
}

TEST_F(SniperMode, AMedicalKitWaitsUntilHealthIsSeventy)
{
    // The mode is only set as the current one and not started through startMode, and the level
    // decides that the kit belongs at Pos0.
    GameR::modeManager->curMode = GameMode::SniperMode;
    GangsterManagerS::curSelectLevel = 1;
    profile().blood = 71;
    seconds(200);
    EXPECT_FALSE(Object::findWithTag(Tags::Medical));
    // The 200 seconds above have used up any waiting time, so health is the one thing still
    // missing: 71 is too much, and 70 brings the kit on the next frame.
    profile().blood = 70;
    frames(1);
    ASSERT_TRUE(Object::findWithTag(Tags::Medical));
    EXPECT_EQ(Object::findWithTag(Tags::Medical)->position(), point("Pos0/Medical").position());
    seconds(100);
    // Health is still 70 and the kit still lies there, so no second one may be added.
    EXPECT_EQ(Object::findAllWithTag(Tags::Medical).size(), 1u);
}

TEST(GangsterClipsTest, AFreshChoiceLeavesOutTheLastClipOfItsRange)
{
    using namespace GangsterClips;
    using Draw = std::function<int()>;
    constexpr GunType rifle = GunType::AK47, shotGun = GunType::ShotGun;
    // The draws return clips of different enums; as plain numbers they fit into one table. The
    // lambdas capture nothing, which works because both guns are constexpr.
    const std::vector<std::pair<Draw, std::set<int>>> cases = {
        {[] { return int(drawIdle(rifle)); }, {5, 6, 7}},
        {[] { return int(drawIdle(shotGun)); }, {1, 2, 3}},
        {[] { return int(drawReady(rifle)); }, {1, 2}},
        {[] { return int(drawReady(shotGun)); }, {4, 5}},
        {[] { return int(drawSneak(rifle)); }, {1}},
        {[] { return int(drawSneak(shotGun)); }, {3}},
        {[] { return int(drawFighting(rifle, false, true)); }, {3, 4}},
        {[] { return int(drawFighting(rifle, false, false)); }, {6}},
        {[] { return int(drawFighting(shotGun, true, true)); }, {18, 19}},
        {[] { return int(drawFighting(shotGun, true, false)); }, {21}},
        {[] { return int(drawDeath()); }, {1, 2, 3, 4, 5}},
        // Arriving, or finding the player again, takes either standing clip.
        {[] { return int(drawStanding(FIGHTING::RUN_AK472)); }, {16, 17}},
        {[] { return int(drawStanding(shotGun)); }, {11, 12}},
        {[] { return int(drawRest(IDLE::Walk_Free)); }, {2, 3}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        std::set<int> drawn;
        // With five equally likely clips the chance that 200 draws miss a given one is 0.8 to the
        // power of 200, practically nil. Comparing whole sets catches a missing clip as well as
        // one outside the range.
        for (int n = 0; n < 200; ++n)
            drawn.insert(cases[i].first());
        EXPECT_EQ(drawn, cases[i].second) << "case " << i;
    }
}

} // namespace
} // namespace kf
