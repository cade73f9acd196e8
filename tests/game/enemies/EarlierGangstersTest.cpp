/*
 * Puts GangsterQ and the knife and sniper types through their states, from waiting and hunting to
 * reloading and death. spawn builds a gangster from a template behind the wall, out of the
 * player's sight, and the tests then set his state by hand or move the player. In the longer tests
 * expectHunt runs first and ends once the player is hurt, and expectDeath finishes the gangster
 * with a single head hit. One test does without a gangster and steers a bare role over the floor.
 */
#include "Arena.h"
#include "content/enemies/Figure.h"
#include "content/enemies/People.h"
#include "content/sound/SoundBanks.h"
#include "engine/animation/ClipPlayer.h"
#include "game/enemies/modes/GangsterQModeManager.h"
#include "game/enemies/older/GangsterKnifeQ.h"
#include "game/enemies/older/GangsterQAnim.h"
#include "game/enemies/older/GangsterSniperQ.h"
#include "game/enemies/older/QGangsterSoundController.h"
#include "game/ui/match/OverUI.h"

namespace kf {
namespace {

class EarlierGangsters : public Arena {
protected:
    // Kind is the component that is added, but it is fetched again as a GangsterQ, so it has to
    // derive from that type.
    template <class Kind>
    static GangsterQ& spawn(GType gun)
    {
        const Template kind{"Earlier", [gun](Object& person) {
                                const content::Figure figure(person, content::Models::gunman);
                                person.add<ClipPlayer>().addClips(figure.model);
                                person.add<GangsterQAnim>();
                                addSounds(person.add<QGangsterSoundController>());
                                Kind& gangster = person.add<Kind>();
                                gangster.gtType = gun;
                                gangster.defense = 1;
                                content::arm(figure, gangster, gangster);
                            }};
        // The target is static and shared by the roles, so it is set before the gangster exists
        // and is there for his first frame.
        Role::targetThePlayer();
        return *kind.instantiate(behindTheWall).get<GangsterQ>();
    }

    // The sniper test reads the last four of these names back from the gangster's voice, so the
    // two have to agree.
    static void addSounds(QGangsterSoundController& sounds)
    {
        sounds.awpShoot = content::sound("enemy_awp_fire");
        sounds.awpClipout = content::sound("awp_clip_out");
        sounds.awpClipin = content::sound("awp_clip_in");
        sounds.awpBoltpullback = content::sound("bolt_back");
        sounds.awpBoltpullforward = content::sound("bolt_forward");
    }

    // Two frames in an unchanged state show that he does not see the player through the wall. The
    // damage then proves that he found a way to him and attacked, for which he has 90 s.
    void expectHunt(GangsterQ& gangster)
    {
        gangster.ChangeRoleState(RoleState::FindingPlayer);
        frames(2);
        EXPECT_EQ(gangster.roleState, RoleState::FindingPlayer);
        EXPECT_TRUE(runUntil([] { return damageTaken() > 0; }, 90));
    }

    // One head hit has to be enough, and a head below 0.6 shows that he lies down. The pay goes to
    // the match's reward while the purse stays as it was. The count of head shots is compared with
    // 1, so this has to be the first such kill of a test.
    void expectDeath(GangsterQ& gangster)
    {
        const int coins = profile().getCoins();
        hit(gangster.object(), true);
        seconds(2);
        EXPECT_TRUE(gangster.curAnim.starts_with("death"));
        EXPECT_LT(gangster.headObj->position().y, 0.6f);
        EXPECT_EQ(GangsterQModeManager::headshots, 1);
        EXPECT_GT(GameManagerR::rewardCoins, 0);
        EXPECT_EQ(profile().getCoins(), coins);
    }
};

TEST_F(EarlierGangsters, OneInWaitStandsStillUntilHeSeesThePlayer)
{
    GangsterQ& gangster = spawn<GangsterQ>(GType::GTM4);
    frames(1);
    gangster.ChangeRoleState(RoleState::ReadyFight);
    seconds(2);
    EXPECT_EQ(gangster.roleState, RoleState::ReadyFight);
    EXPECT_LT(horizontalDistance(gangster.object().position(), behindTheWall), 0.5f);
    // Straight ahead of him, whichever way he faces, and on his side of the wall.
    placePlayer(behindTheWall + gangster.object().forward() * 3.f);
    EXPECT_TRUE(runUntil([&] { return gangster.roleState == RoleState::Fighting; }, 2));
}

TEST_F(EarlierGangsters, AfterTheMatchAFighterWalksOffWithoutTurning)
{
    GangsterQ& gangster = spawn<GangsterQ>(GType::GTAK47);
    frames(1);
    placePlayer(behindTheWall + gangster.object().forward() * 3.f);
    gangster.ChangeRoleState(RoleState::Fighting);
    frames(2);
    const Ref<NavAgent> agent = gangster.object().get<NavAgent>();
    // While he fights, his agent does not turn him. The last check wants this to hold after the
    // end of the match has set him walking.
    ASSERT_EQ(agent->angularSpeed, 0);
    OverUI::EndMatch(false, 0);
    frames(2);
    EXPECT_EQ(gangster.roleState, RoleState::RandomWalk);
    EXPECT_EQ(agent->angularSpeed, 0);
}

TEST_F(EarlierGangsters, TheRiflemanHuntsFiresAClipReloadsAndDies)
{
    GangsterQ& gangster = spawn<GangsterQ>(GType::GTM4);
    expectHunt(gangster);
    ASSERT_TRUE(runUntil([&] { return gangster.roleState == RoleState::Reload; }, 60));
    // Equal to the clip of 30 rounds that the reload restores below.
    EXPECT_EQ(damageTaken(), 30);
    frames(2);
    EXPECT_TRUE(gangster.curAnim.ends_with("reload_m"));
    EXPECT_TRUE(runUntil([&] { return gangster.bulletsPerClip == 30; }, 3));
    expectDeath(gangster);
}

TEST_F(EarlierGangsters, ABareRoleGoesWhereItIsSentAndStops)
{
    struct Bare : RoleImp {
        // Does nothing, so the role goes only where the test sends it.
        void noticePlayer() override { }
    };
    Object& person = Object::create("Bare");
    person.setPosition({0, 0, 5});
    person.add<NavAgent>();
    Bare& role = person.add<Bare>();
    frames(2);
    role.SetDestination({10, 0, 5});
    role.SetMoveSpeed(role.destination, 4);
    // Ten metres at a speed of 4 take 2.5 s, which leaves a second for gaining speed and slowing
    // down.
    EXPECT_TRUE(runUntil([&] { return role.NearDestination(); }, 3.5f));

    role.SetMoveSpeed({0, 0, 5}, 4);
    role.Stop();
    seconds(2);
    // He was near x = 10 when sent back. Two seconds at a speed of 4 would have brought him to
    // about 2, so a place beyond 8 proves that Stop took hold.
    EXPECT_GT(person.position().x, 8);
}

TEST_F(EarlierGangsters, TheKnifeFighterStabsOnlyWithinReachAndDies)
{
    GangsterQ& gangster = spawn<GangsterKnifeQ>(GType::GTKNIFE);
    expectHunt(gangster);
    EXPECT_TRUE(gangster.NearTarget(Role::towardPlayer));
    // The player has been hurt by now, yet the clip is still full: a stab spends no round.
    EXPECT_EQ(gangster.bulletsPerClip, 30);
    // Well out of a knife's reach, so within three frames he must give up the fight and hunt
    // again.
    placePlayer({0, 0, 10});
    frames(3);
    EXPECT_EQ(gangster.roleState, RoleState::FindingPlayer);
    expectDeath(gangster);
}

TEST_F(EarlierGangsters, TheSniperHuntsWorksHisBoltAndDies)
{
    GangsterQ& gangster = spawn<GangsterSniperQ>(GType::GTSNIPER);
    // With a single round, the shot that hurts the player also empties the clip, so he is already
    // reloading when expectHunt returns.
    gangster.bulletsPerClip = 1;
    expectHunt(gangster);
    EXPECT_EQ(gangster.roleState, RoleState::Reload);
    const AudioSource& voice = *gangster.object().get<AudioSource>();
    // The clips have to come in this order. Each wait starts when the clip before has been heard,
    // so 1.1 s is the longest gap allowed between two of them.
    for (const char* clip : {"awp_clip_out", "awp_clip_in", "bolt_back", "bolt_forward"})
        EXPECT_TRUE(runUntil([&] { return voice.clip.name() == clip; }, 1.1f)) << clip;
    expectDeath(gangster);
}

} // namespace
} // namespace kf
