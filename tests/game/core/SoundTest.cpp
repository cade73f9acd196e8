/*
 * Listens to the audio sources of one object, host, while frames run, and checks which clips play,
 * when they begin and what silences them. Helpers put a match's sound bank, a gun or an enemy on
 * host; holdGun() and enemyReload() replace it, so later listening hears the new object alone.
 * Sound switch, game state, bank pointers and random stream are shared globals, so it matters
 * whether a test sets them before or after it sends a message.
 */
#include "content/sound/SoundBanks.h"
#include "engine/math/Random.h"
#include "engine/scene/Object.h"
#include "game/core/GamePlayR.h"
#include "game/core/GameR.h"
#include "game/core/Messages.h"
#include "game/core/PlayerR.h"
#include "game/core/Tags.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/sound/GameSoundResPlayR.h"
#include "game/core/sound/GameSoundResR.h"
#include "game/enemies/gunman/GangsterSoundControllerNew.h"
#include "game/enemies/older/QGangsterSoundController.h"
#include "game/enemies/sniper/GangsterSoundControllerS.h"
#include "game/player/older/sounds/GunSoundControllers.h"
#include "game/player/world/EffectSound.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace kf {
namespace {

using content::sound;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class SoundTest : public EngineTest {
protected:
    /// The names of the clips that the object is playing, of those that begin with `prefix`.
    std::vector<std::string> sounding(std::string_view prefix = "") const
    {
        std::vector<std::string> names;
        for (const Ref<AudioSource>& source : host->getAll<AudioSource>()) {
            if (source->playing() && source->clip.name().starts_with(prefix))
                names.emplace_back(source->clip.name());
        }
        return names;
    }

    /// Each clip that begins within the time, with the tenth of a second at which it does.
    std::vector<std::pair<std::string, int>> listenFor(float duration, std::string_view prefix = "")
    {
        std::vector<std::pair<std::string, int>> begun;
        std::vector<std::string> before;
        // Looks before running a frame, so a sound begun just before the call counts as beat 0.
        // The frames it runs are spent: a second call goes on from there.
        for (int frame = 0; float(frame) * frameTime < duration; ++frame, runFrame()) {
            const std::vector<std::string> now = sounding(prefix);
            for (const std::string& name : now) {
                // Compares names with the frame before, so a clip that restarts while the same
                // name still sounds goes unreported. Adding 0.2 forgives a slightly early start:
                // 0.99 seconds gives 9.9 + 0.2, which is cut to 10.
                if (std::ranges::count(before, name) == 0)
                    begun.emplace_back(name, int(float(frame) * frameTime * 10 + 0.2f));
            }
            before = now;
        }
        return begun;
    }

    void startMatch()
    {
        // The bank gets one frame in the gameplay state before tests call it. The 3 picks the map,
        // whose ambience is ambience_map3.
        GameR::startUp();
        build([&] { content::addMatchSounds(*host, 3); });
        GameR::SetGameState(GameState::GAMEPLAY);
        frames(1);
    }

    template <class Controller>
    Controller& holdGun()
    {
        host = Object::create("Gun");
        auto& gun = host->add<Controller>();
        // The parts get clips with different names, so the names heard tell which fields a
        // controller used and which it left out.
        gun.Shoot = sound("AWP_fire");
        gun.clipout = sound("awp_clip_out");
        gun.clipin = sound("awp_clip_in");
        gun.clipin2 = sound("shell2");
        gun.clipin3 = sound("shell3");
        gun.boltpull = sound("gun_ready");
        gun.boltpullback = sound("bolt_back");
        gun.boltpullforward = sound("bolt_forward");
        return gun;
    }

    /// The tenths of a second at which the sounds of a reload begin.
    template <class Controller>
    std::vector<int> reloadBeats()
    {
        holdGun<Controller>().clipin4 = sound("shell1");
        host->send(Messages::ClipSound);
        std::vector<int> beats;
        for (const auto& [clip, beat] : listenFor(3.5f))
            beats.push_back(beat);
        return beats;
    }

    /// Each clip of an enemy's reload, with the tenth of a second at which it begins; the sound is on after `message`.
    template <class Controller>
    std::vector<std::pair<std::string, int>> enemyReload(Message<> message, bool soundOnAtStart = true)
    {
        host = Object::create("Enemy");
        auto& sounds = host->add<Controller>();
        // The older controller has its awp clips set here; AK and M4 clips are left to the bank,
        // so a test has to set GamePlayR::gameSoundResPlay before it calls this.
        if constexpr (std::is_same_v<Controller, QGangsterSoundController>) {
            sounds.awpClipout = sound("awp_clip_out");
            sounds.awpClipin = sound("awp_clip_in");
            sounds.awpBoltpullback = sound("bolt_back");
            sounds.awpBoltpullforward = sound("bolt_forward");
        }
        frames(1);
        // The switch can be off just while the message arrives, so silence afterwards shows that
        // the choice was made on arrival and not at each later beat.
        GameR::bSound = soundOnAtStart;
        host->send(message);
        GameR::bSound = true;
        return listenFor(2.5f);
    }

    static auto at(const char* name, int tenths) { return testing::Pair(name, tenths); }

    /// Whether a later draw of play sees the stream as it was, less `drawn` picks from a list of `size`.
    static bool untouchedBut(std::uint64_t seed, int drawn, int size)
    {
        // Replays the seed in a stream of its own, takes the expected picks and compares the next
        // value. The check itself draws from Random, so a test has to seed again before the next
        // one.
        RandomStream expected(seed);
        for (int k = 0; k < drawn; ++k)
            expected.integer(0, size);
        return Random::value() == expected.value();
    }

    Ref<Object> host = Object::create("Host");
};

TEST_F(SoundTest, OnePieceOfMusicPlaysAtATimeAndGoesOnWhereItWasPaused)
{
    // Music ignores this switch: the menu piece still starts.
    GameR::bSound = false;
    auto& music = host->add<AudioManager>();
    seconds(2);
    EXPECT_THAT(sounding(), ElementsAre("menubg"));
    music.PlayShop();
    seconds(1);
    EXPECT_THAT(sounding(), ElementsAre("shopbg"));
    music.PlayMenu();
    music.PlayMenu();
    EXPECT_THAT(sounding(), ElementsAre("menubg"));
    // Two seconds had played before the shop's one. Near 2 means paused and resumed, where 0 would
    // be a restart and 3 a piece that ran on; the repeated PlayMenu() must change nothing.
    EXPECT_NEAR(host->get<AudioSource>()->time(), 2, 0.05f);
    music.PlayShop();
    EXPECT_EQ(host->getAll<AudioSource>().size(), 2u);
}

TEST_F(SoundTest, JinglesOverlapAndReuseIdleSources)
{
    auto& music = host->add<AudioManager>();
    frames(1);
    music.PlayGet();
    music.PlayUpgrade();
    EXPECT_THAT(sounding(), UnorderedElementsAre("menubg", "get", "upgrade"));
    seconds(3);
    music.PlayStartGame();
    EXPECT_THAT(sounding(), UnorderedElementsAre("menubg", "startgame"));
    // One source for the music and two for the overlapping jingles: the third jingle took one that
    // had fallen idle, or there would be four.
    EXPECT_EQ(host->getAll<AudioSource>().size(), 3u);
}

TEST_F(SoundTest, TheMenuBankObeysTheSwitch)
{
    host->setTag(Tags::Games);
    build([&] { content::addMenuSounds(*host); });
    frames(1);
    GameR::bSound = false;
    GameR::gameSoundRes->PlayEquip();
    GameR::bSound = true;
    GameR::gameSoundRes->ButtonClick();
    // Called with the sound on, yet it adds nothing to the click in the list below.
    GameR::gameSoundRes->PlayUpgrading();
    EXPECT_THAT(sounding(), ElementsAre("button"));
}

TEST_F(SoundTest, ChatterComesAfterFiveSecondsOfPlayAndThenEveryFifteen)
{
    startMatch();
    seconds(3);
    // At scale 0 no play time passes, so ten seconds of frames must bring nothing.
    Time::setScale(0);
    EXPECT_THAT(listenFor(10, "radio"), IsEmpty());
    Time::setScale(1);
    using testing::_, testing::Pair;
    // With the three seconds already played, beats 20, 120 and 270 are 5, 15 and 30 seconds of
    // play.
    EXPECT_THAT(listenFor(28, "radio"), ElementsAre(Pair(_, 20), Pair(_, 120), Pair(_, 270)));
}

TEST_F(SoundTest, TheHeartBeatsFromHalfHealthDownToNone)
{
    startMatch();
    for (const auto& [health, beats] : {std::pair{51.f, false}, {50, true}, {0, true}, {-1, false}}) {
        profile().blood = health;
        // A second lets a beat from the health before die away and, where due, a new one begin.
        // Both ends, 50 and 0, still beat.
        seconds(1);
        EXPECT_EQ(!listenFor(0.1f, "heartbeat").empty(), beats) << health;
    }
}

TEST_F(SoundTest, AmbienceAndEffectLoopsFollowTheSwitchAndAmbienceOnlyPlay)
{
    host->add<EffectSound>().shuijing = sound("crystal");
    startMatch();
    // Twenty seconds show that both clips loop, and fall between the radio calls at 15 and 30
    // seconds, which would otherwise be in the list.
    seconds(20);
    EXPECT_THAT(sounding(), UnorderedElementsAre("ambience_map3", "crystal"));
    GameR::bSound = false;
    frames(1);
    EXPECT_THAT(sounding(), IsEmpty());
    GameR::bSound = true;
    GameR::SetGameState(GameState::MENU);
    frames(1);
    EXPECT_THAT(sounding(), ElementsAre("crystal"));
}

TEST_F(SoundTest, FootstepsGoToAndFroAndNeverOverlap)
{
    startMatch();
    std::string order;
    for (int step = 0; step < 8; ++step) {
        GameSoundResPlayR::gameSoundResPlayR->footStep();
        // The second call comes while the first step still sounds and must do nothing; if it
        // advanced the walk, digits would be skipped. The order runs from 1 to 4 and back without
        // repeating either end.
        GameSoundResPlayR::gameSoundResPlayR->footStep();
        order += sounding("step").at(0).back();
        seconds(0.5f);
    }
    EXPECT_EQ(order, "12343212");
}

TEST_F(SoundTest, GunControllersPlayTheirChains)
{
    holdGun<Awp1BLTSoundController>();
    // Adds nothing for this gun: gun_ready is missing from the beats below.
    host->send(Messages::BoltpullSound);
    host->send(Messages::ClipSound);
    EXPECT_THAT(listenFor(3),
                ElementsAre(at("awp_clip_out", 0), at("awp_clip_in", 10), at("bolt_back", 15), at("bolt_forward", 20)));
    host->send(Messages::ShootSound);
    seconds(0.7f);
    EXPECT_THAT(sounding(), UnorderedElementsAre("AWP_fire", "bolt_back"));

    holdGun<Mg3SoundController>();
    host->send(Messages::ClipSound);
    EXPECT_THAT(listenFor(5),
                ElementsAre(at("awp_clip_out", 0), at("awp_clip_in", 10), at("shell2", 22), at("shell3", 37)));

    holdGun<Spas12ex2SoundController>();
    host->send(Messages::ShootSound);
    EXPECT_THAT(listenFor(2), ElementsAre(at("AWP_fire", 0), at("gun_ready", 5)));
}

TEST_F(SoundTest, EachGunReloadsToItsOwnBeat)
{
    // Beats are tenths of a second after the message, so the AK47's second sound comes at 1.6
    // seconds. Each call builds a new gun, so no sound of the one before is counted.
    EXPECT_THAT(reloadBeats<AK47SoundController1>(), ElementsAre(0, 16));
    EXPECT_THAT(reloadBeats<An94SoundController>(), ElementsAre(0, 9));
    EXPECT_THAT(reloadBeats<AnacondaSoundController>(), ElementsAre(0, 9));
    EXPECT_THAT(reloadBeats<As50gSoundController>(), ElementsAre(0, 19));
    EXPECT_THAT(reloadBeats<Balrog1SoundController>(), ElementsAre(0, 11));
    EXPECT_THAT(reloadBeats<Hk23SoundController>(), ElementsAre(0, 11, 22));
    EXPECT_THAT(reloadBeats<M60gSoundController>(), ElementsAre(0, 10, 20, 25, 30));
    EXPECT_THAT(reloadBeats<QbarrelSoundController>(), ElementsAre(0, 8, 23));
    EXPECT_THAT(reloadBeats<SfgunSoundController>(), ElementsAre(0, 15));
    EXPECT_THAT(reloadBeats<Trg42SoundController>(), ElementsAre(0, 14, 22));
}

TEST_F(SoundTest, EnemiesAreHeardChangingClips)
{
    startMatch();
    // The enemies get their AK and M4 clips from this bank, since enemyReload() sets none of them.
    GamePlayR::gameSoundResPlay = GameSoundResPlayR::gameSoundResPlayR;
    using Gunman = GangsterSoundControllerNew;
    using Gangster = GangsterSoundControllerS;
    using Earlier = QGangsterSoundController;
    EXPECT_THAT(enemyReload<Gunman>(Messages::AK47ClipSound),
                ElementsAre(at("ak47_clip_out", 0), at("ak47_clip_in", 16)));
    EXPECT_THAT(enemyReload<Gunman>(Messages::M4a1ClipSound), ElementsAre(at("m4_clip_out", 5), at("m4_clip_in", 18)));
    EXPECT_THAT(enemyReload<Gangster>(Messages::AK47ClipSound),
                ElementsAre(at("ak47_clip_out", 0), at("ak47_clip_in", 17)));
    EXPECT_THAT(enemyReload<Gangster>(Messages::GunClipSound), ElementsAre(at("m4_clip_out", 3), at("m4_clip_in", 5)));
    EXPECT_THAT(enemyReload<Earlier>(Messages::AK47ClipSound),
                ElementsAre(at("ak47_clip_out", 0), at("ak47_clip_in", 16)));
    EXPECT_THAT(enemyReload<Earlier>(Messages::JujiClipSound),
                ElementsAre(at("awp_clip_out", 0), at("awp_clip_in", 10), at("bolt_back", 15), at("bolt_forward", 20)));
}

TEST_F(SoundTest, AnEnemysReloadBegunWithSoundOffStaysSilentButForTheM4sClipOut)
{
    startMatch();
    GamePlayR::gameSoundResPlay = GameSoundResPlayR::gameSoundResPlayR;
    using Earlier = QGangsterSoundController;
    EXPECT_THAT(enemyReload<Earlier>(Messages::AK47ClipSound, false), IsEmpty());
    EXPECT_THAT(enemyReload<Earlier>(Messages::JujiClipSound, false), IsEmpty());
    // The first sound of this reload is due at 0.5 seconds, when the switch is on again, so the
    // whole of it is heard.
    EXPECT_THAT(enemyReload<Earlier>(Messages::M4a1ClipSound, false),
                ElementsAre(at("m4_clip_out", 5), at("m4_clip_in", 18)));
}

TEST_F(SoundTest, AReloadBegunWithSoundOffStaysSilent)
{
    holdGun<M4SoundController>();
    GameR::bSound = false;
    host->send(Messages::ClipSound);
    // Turning the sound on at once does not bring back the later beats: the reload was dropped
    // when its message came.
    GameR::bSound = true;
    EXPECT_THAT(listenFor(2), IsEmpty());
}

TEST_F(SoundTest, AKnifeWithoutStabClipsPlaysNothing)
{
    auto& knife = holdGun<KnifeSoundController>();
    host->send(Messages::ShootSound);
    // holdGun() filled Shoot, but the knife plays from its list shoot, and an empty list has to
    // mean silence.
    EXPECT_THAT(sounding(), IsEmpty());
    knife.shoot = {sound("squish")};
    host->send(Messages::ShootSound);
    EXPECT_THAT(sounding(), ElementsAre("squish"));
}

TEST_F(SoundTest, ARotaryGunSpinsDownOncePerBurst)
{
    holdGun<M249SoundController>();
    host->send(Messages::ShootSound);
    host->send(Messages::SpinUpDown);
    seconds(1.6f);
    EXPECT_TRUE(M249SoundController::bSpinDown && M249SoundController::hasSpinDown);
    // Without a shot in between, a second message must not start another spin-down; the shot
    // further down allows the next.
    host->send(Messages::SpinUpDown);
    seconds(0.1f);
    EXPECT_FALSE(M249SoundController::bSpinDown);
    host->send(Messages::ShootSound);
    seconds(2);
    EXPECT_TRUE(M249SoundController::bSpinDown);
}

TEST_F(SoundTest, EachSignalOfTheMatchBankPlaysItsClip)
{
    startMatch();
    using Bank = GameSoundResPlayR;
    const std::pair<void (Bank::*)(), const char*> signals[] = {
        {&Bank::PlayBack, "back"},        {&Bank::PlayWin, "win"},           {&Bank::PlayWin1, "win_short"},
        {&Bank::PlayLost1, "lost_short"}, {&Bank::PlayContinue, "continue"}, {&Bank::PlayOutStar, "star"},
        {&Bank::PlayDefuse, "defuse"},    {&Bank::PlayGoodOne, "good_one"}};
    for (const auto& [play, clip] : signals) {
        (*Bank::gameSoundResPlayR.*play)();
        EXPECT_THAT(sounding(), testing::Contains(clip));
    }
}

TEST_F(SoundTest, TheMatchBanksHitDieHeartbeatAndRadioSourcesStartWithClips)
{
    startMatch();
    // Sources that are not playing count here too, unlike in sounding(), because the clip a source
    // holds before its first use is what matters.
    std::vector<std::string> clips;
    for (const Ref<AudioSource>& source : host->getAll<AudioSource>())
        clips.emplace_back(source->clip.name());
    // The bank's eight sources in the order it makes them, then the ambience's.
    EXPECT_THAT(clips,
                ElementsAre("", "", "", "", "enemy_hit1", "enemy_hit1", "heartbeat", "heartbeat", "ambience_map3"));
}

TEST_F(SoundTest, TheMatchBankDrawsItsRandomClipsOnlyWhenItPlaysOne)
{
    startMatch();
    GameSoundResPlayR& bank = *GameSoundResPlayR::gameSoundResPlayR;
    GameR::bSound = false;
    Random::seed(7);
    // With the sound off none of the four may take a number, or the same seed would give different
    // play depending on the switch.
    bank.PlayNiceSound();
    bank.PlayHit();
    bank.PlayGDie();
    bank.PlayRadio();
    EXPECT_TRUE(untouchedBut(7, 0, 1));

    GameR::bSound = true;
    Random::seed(7);
    bank.PlayHit();
    bank.PlayHit();
    EXPECT_TRUE(untouchedBut(7, 1, int(bank.hit.size()))) << "the second found its source busy";
}

TEST_F(SoundTest, AnEnemyDrawsItsRandomClipsOnlyWhenItPlaysOne)
{
    startMatch();
    GamePlayR::gameSoundResPlay = GameSoundResPlayR::gameSoundResPlayR;
    const GameSoundResPlayR& bank = *GamePlayR::gameSoundResPlay;
    host->add<GangsterSoundControllerS>();
    frames(1);
    GameR::bSound = false;
    Random::seed(7);
    host->send(Messages::AK47ShootSound);
    host->send(Messages::PlayerdDie);
    EXPECT_TRUE(untouchedBut(7, 0, 1));

    GameR::bSound = true;
    Random::seed(7);
    // The cry comes first and takes one pick; the shot sent right after it must not take another.
    host->send(Messages::PlayerdDie);
    host->send(Messages::AK47ShootSound);
    EXPECT_TRUE(untouchedBut(7, 1, int(bank.die.size()))) << "the shot is skipped while the cry begins";
}

} // namespace
} // namespace kf
