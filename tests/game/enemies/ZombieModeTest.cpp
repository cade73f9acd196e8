/*
 * Plays the zombie mode around its crystal: the order of the tiers, the coins, the sounds, and
 * whom a zombie goes for. ZombieMode starts the mode in SetUp, and its tests watch the roleState
 * of the front zombie or the static crystalBlood while time runs. EliteZombies builds on the plain
 * arena instead, because its boss has to be made by the manager of another mode.
 */
#include "Arena.h"
#include "engine/audio/Audio.h"
#include "engine/widgets/Label.h"
#include "game/core/GamePlayR.h"
#include "game/core/GameResR.h"
#include "game/enemies/modes/EliteQModeManager.h"
#include "game/enemies/modes/ZombieQModeManager.h"
#include "game/enemies/zombie/Egg.h"
#include "game/enemies/zombie/ZombieQ.h"
#include "game/ui/match/OverUI.h"
#include "game/ui/match/PlayUI.h"

namespace kf {
namespace {

using Manager = ZombieQModeManager;

class ZombieMode : public Arena {
protected:
    void SetUp() override
    {
        Arena::SetUp();
        startMode(GameMode::ZombieMode);
    }

    // Looks the zombie up anew on each call, so after a kill it gives the next one; at() throws if
    // none is there.
    static ZombieQ& zombie() { return *enemies().at(0)->get<ZombieQ>(); }
    bool reaches(RoleState state, float limit)
    {
        return runUntil([&] { return zombie().roleState == state; }, limit);
    }
};

TEST_F(ZombieMode, TheTiersComeInTurnAndOnlyABossLeavesABody)
{
    const int coins = profile().getCoins();
    for (const ZMB tier : {ZMB::Zombie, ZMB::MediumBoss, ZMB::Boss}) {
        ASSERT_EQ(enemies().size(), 1u);
        EXPECT_EQ(zombie().zmb, tier);
        // Checked as each tier arrives, so the kills of the two lower tiers have added nothing to
        // the profile by the time the boss comes.
        EXPECT_EQ(profile().getCoins(), coins);
        killAll();
        // Two frames give the dead zombie time to vanish. Only after the boss may a body still be
        // found, and only his death wins.
        frames(2);
        EXPECT_EQ(bool(Object::findWithTag(Tags::GangstersDeath)), tier == ZMB::Boss);
        EXPECT_EQ(won(), tier == ZMB::Boss);
        seconds(3);
    }
}

TEST_F(ZombieMode, TheCrystalHumsAlikeEverywhereWhileTheSoundIsOn)
{
    const auto hums = [] {
        std::vector<Ref<AudioSource>> sounding;
        for (const Ref<AudioSource>& source : Object::findAll<AudioSource>()) {
            if (source->playing() && source->clip.name() == "crystal")
                sounding.push_back(source);
        }
        return sounding;
    };
    frames(1);
    ASSERT_EQ(hums().size(), 1u);
    // A source that isn't positional sounds equally loud wherever the listener stands.
    EXPECT_FALSE(hums()[0]->positional);
    EXPECT_EQ(hums()[0]->volume, 1);
    // Turning the sound off must silence the hum on the next frame, and turning it on must bring
    // back exactly one.
    for (const bool on : {false, true}) {
        GameR::bSound = on;
        frames(1);
        EXPECT_EQ(hums().size(), on ? 1u : 0u) << on;
    }
}

TEST_F(ZombieMode, AKillAfterTheLossCountsOnlyTowardTheMatchsCoins)
{
    // The match is lost first and the coins are read afterwards, so any later change to the
    // profile could only come from the kill.
    OverUI::EndMatch(false, OverUI::timeUp);
    const int coins = profile().getCoins();
    kill(zombie().object());
    // One head shot: 1.3 times the price of one of the handgun's rounds, at 10 coins each.
    EXPECT_EQ(GameManagerR::rewardCoins, 13);
    EXPECT_EQ(profile().getCoins(), coins);
}

TEST_F(ZombieMode, AKillThatNoShotMadeShowsOnTheCounter)
{
    kill(zombie().object());
    EXPECT_TRUE(PlayUI::playUIScript->counters.killCount->text.starts_with("1/"));
}

TEST_F(ZombieMode, BlowsLandAtOnceAndThenOnceForEachPlayOfTheClip)
{
    ASSERT_TRUE(reaches(RoleState::FightingDestroyObj, 30));
    // The first blow falls on arrival, not at the end of the clip. Two more follow in the three
    // seconds after it: a blow of 5 would leave 95 and then 85.
    frames(2);
    const float blow = zombie().attackforce;
    EXPECT_EQ(Manager::crystalBlood, 100 - blow);
    seconds(3);
    EXPECT_EQ(Manager::crystalBlood, 100 - 3 * blow);
    EXPECT_EQ(damageTaken(), 0);
}

TEST_F(ZombieMode, AFlinchTurnsItOnThePlayerAndADecoyDrawsItOffForAWhile)
{
    seconds(1);
    hit(zombie().object());
    EXPECT_EQ(zombie().roleState, RoleState::Hited);
    ASSERT_TRUE(runUntil([] { return damageTaken() > 0; }, 20));

    // The life of a decoy is a static, set here before the decoy appears. It leaves time to reach
    // the decoy and strike at it.
    Egg::liveTime = 10;
    GamePlayR::gameRes->decoy.instantiate(Vec3(8, 1, 4));
    EXPECT_TRUE(reaches(RoleState::FightingEggObj, 8));
    EXPECT_NEAR(Egg::eggTran->position().y, 0.31f, 0.06f);
    // Once the decoy is gone the zombie makes for the crystal again, although it was after the
    // player before.
    EXPECT_TRUE(reaches(RoleState::FindingDestroyObj, 10));
    EXPECT_FALSE(Egg::bHasEgg);
}

TEST_F(ZombieMode, AnExtraBossMustBeKilledBeforeTheNextWave)
{
    Manager::zombieQModeManager->ddd();
    kill(zombie().object());
    // The next tier would come about three seconds after the last kill, so after four the boss is
    // alone only if he holds it back.
    seconds(4);
    ASSERT_EQ(enemies().size(), 1u);
    EXPECT_EQ(zombie().zmb, ZMB::Boss);
}

TEST_F(ZombieMode, ABossRoarsOnWhenHeLiesDead)
{
    Manager::zombieQModeManager->ddd();
    // ddd adds the extra boss at the end of the list. The reference outlives his death because a
    // boss of this mode leaves his body behind.
    Object& boss = Manager::zombieQModeManager->zombiesList.back()->object();
    kill(boss);
    seconds(1);
    const auto roars = [&] {
        for (const Ref<AudioSource>& source : boss.getAllInChildren<AudioSource>()) {
            if (source->playing() && source->clip.name().starts_with("boss_roar"))
                return true;
        }
        return false;
    };
    EXPECT_TRUE(runUntil(roars, 10));
}

class EliteZombies : public Arena { };

TEST_F(EliteZombies, ABossStrikesFromAnOrdinaryReachAndLeavesNoBody)
{
    GameR::modeManager->curMode = GameMode::EliteMode;
    ZombieQ* boss = nullptr;
    // The type of a zombie is left to chance, so up to sixty are made until one is a boss.
    for (int i = 0; i < 60 && !boss; ++i) {
        EliteQModeManager::eliteQModeManager->MakeZombie(Vec3(0, 0, 10));
        ZombieQ& made = *EliteQModeManager::eliteQModeManager->gzList.back()->object().get<ZombieQ>();
        if (made.zType == ZType::Boss)
            boss = &made;
    }
    ASSERT_TRUE(boss);
    frames(1);
    // His type is Boss while his tier stays Zombie. That gives him the ordinary reach and, unlike
    // the boss of the zombie mode, no body.
    EXPECT_EQ(boss->zmb, ZMB::Zombie);
    EXPECT_EQ(boss->REACHTARGETDISTANCE, 1.5f);

    // A Ref turns false when its object is destroyed, which a plain reference could not show.
    const Ref<Object> body = boss->object();
    kill(*body);
    frames(2);
    EXPECT_FALSE(body);
}

} // namespace
} // namespace kf
