/*
 * Plays matches through the on-screen buttons and checks the HUD, shops, pause panel, result
 * screen and tutorial hints. A test enters a match, taps widgets by name or calls a screen's
 * static script pointer, lets simulated time run, then compares GameR::gameState, the visible text
 * and the stored profile. Weapons, props, levels and coins live in shared managers, so tests set
 * or record them before acting. Order matters throughout: many buttons start something that takes
 * time, and a dialog has to be closed before the screen beneath it can be used.
 */
#include "content/ui/Kit.h"
#include "engine/storage/Prefs.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/WidgetEvents.h"
#include "game/core/GameManagerR.h"
#include "game/core/Messages.h"
#include "game/core/catalog/PropManagerR.h"
#include "game/core/catalog/WeaponManagerR.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/sound/GameSoundResR.h"
#include "game/enemies/modes/GangsterManagerS.h"
#include "game/enemies/modes/HostageRescueModeManager.h"
#include "game/enemies/zombie/Egg.h"
#include "game/player/camera/CameraKick.h"
#include "game/player/weapons/PlayerWeapons.h"
#include "game/player/weapons/WeaponBehavior.h"
#include "game/ui/framework/BtnClick.h"
#include "game/ui/match/ContinueUI.h"
#include "game/ui/match/FreeMOrGUI.h"
#include "game/ui/match/GuidePlay.h"
#include "game/ui/match/MatchRecords.h"
#include "game/ui/match/OverResultUI.h"
#include "game/ui/match/OverUI.h"
#include "game/ui/match/PauseUI.h"
#include "game/ui/match/PlayUI.h"
#include "game/ui/match/QDT.h"
#include "game/ui/match/SupplyPopUps.h"
#include "game/ui/menu/dialogs/DefenseUI.h"
#include "game/ui/menu/dialogs/WpRecommend.h"
#include "game/ui/menu/dialogs/WpRecommend2.h"
#include "support/GameTest.h"

namespace kf {
namespace {

// hud() and inHand() look their object up at every call, so they stay right after a weapon switch
// or a new match. Keeping their result across such a change would point at the old object.
class MatchScreensTest : public GameTest {
protected:
    static PlayUI& hud() { return *PlayUI::playUIScript; }
    static WeaponBehavior& inHand() { return CameraKick::ofMainCamera().weaponObj->get<PlayerWeapons>()->current(); }

    // The tests that go on to call watchVideo() start here, with launch() run before the match is
    // entered.
    void enterMatchWithAds()
    {
        launch();
        enterMatch();
    }

    // A tap on Pause may take effect only after a wait, hence the loop on the state. A failed
    // ASSERT leaves just this helper, not the test that called it.
    void pause()
    {
        tap("Pause");
        ASSERT_TRUE(runUntil([] { return GameR::gameState == GameState::PAUSE; }));
    }
};

TEST_F(MatchScreensTest, AMenuClickSoundsByItsButtonsName)
{
    launch();
    const GameSoundResR& bank = *GameR::gameSoundRes;
    // An empty clip stands for silence, which is what BuyButton must give. "Other" has no sound of
    // its own and falls back to the general button clip.
    const std::pair<const char*, AudioClip> cases[] = {
        {"Fight2", bank.kehuanBtn}, {"BackButton", bank.back}, {"BuyButton", {}}, {"Other", bank.button}};
    for (const auto& [name, clip] : cases) {
        // The button hangs on a loose object and gets its click directly, so its name is the one
        // thing that can choose the sound.
        content::kit::button(Object::create("Loose"), name, "", {0, 0}).object().send(WidgetEvents::Click);
        // The names of all playing sources are joined, so two clips sounding together fail the
        // comparison just as a wrong one does.
        std::string heard;
        for (const Ref<AudioSource>& source : bank.object().getAll<AudioSource>())
            heard += source->playing() ? source->clip.name() : "";
        EXPECT_EQ(heard, clip ? clip.name() : "") << name;
        // Lets the clip run out; otherwise it would still be heard in the next case.
        seconds(3);
    }
}

TEST_F(MatchScreensTest, MedicalKitHealsUpToFullAndOtherwiseOffersMore)
{
    enterMatchWithAds();
    PropR& kits = GameR::propManager->getMedical();
    kits.setCount(2);
    // At 80 health the first tap uses one of the two kits and stops at 100. At full health the
    // second tap spends nothing and opens the shop, so the video's five kits are added to the one
    // left.
    profile().blood = 80;
    tap("MedicalBtn");
    EXPECT_TRUE(shows("100/100"));
    EXPECT_TRUE(shows("+HP"));

    tap("MedicalBtn");
    EXPECT_EQ(GameR::gameState, GameState::MEDICALSHOP);
    tap("Watch");
    watchVideo();
    EXPECT_EQ(kits.count, 1 + 5);
}

TEST_F(MatchScreensTest, HealthLabelShowsTheStoredHealthCutToAWholeNumber)
{
    enterMatch();
    // The fraction is cut towards zero, not rounded: 57.9 shows 57 and -12.6 shows -12. Health
    // below zero is shown as it is, not raised to 0.
    for (const auto& [blood, shown] : {std::pair{57.9f, "57/100"}, {-12.6f, "-12/100"}}) {
        profile().blood = blood;
        hud().updatePlayData();
        EXPECT_EQ(hud().counters.bloodLabel->text, shown) << blood;
    }
}

TEST_F(MatchScreensTest, ClipsAreBoughtFiveAtATimeAndGrenadesOfferedInstead)
{
    enterMatch();
    const WeaponR& gun = GameR::weaponManager->GetCurSelectWeapon();
    const int clips = gun.clips;
    // The money covers exactly seven clips. The first tap buys five and the second only the two
    // that can still be paid for, which leaves 0 coins; a purchase may thus be smaller than five.
    profile().setCoins(7 * gun.clipPrice);
    tap("ClipCount");
    tap("ClipCount");
    EXPECT_EQ(gun.clips, clips + 7);
    EXPECT_EQ(profile().getCoins(), 0);

    // The same button has two meanings: it brings the grenade into the hand, and with the grenade
    // already there it opens the grenade shop. The switch must finish before the second tap, which
    // is why the test waits.
    tap("GenageBtn");
    EXPECT_TRUE(runUntil([] { return inHand().isGrenade(); }, 2));
    tap("GenageBtn");
    EXPECT_EQ(GameR::gameState, GameState::GRENADESHOP);
    tap("Close");
    tap("SwitchBtn");
    EXPECT_TRUE(runUntil([] { return inHand().kind() == GUNS::M16; }, 2));
}

TEST_F(MatchScreensTest, TheCoinShopClosesToTheMusicOfTheScreenBeneath)
{
    enterMatch();
    // Counts looping sources only, so a click or another short sound that happens to be playing
    // does not disturb the comparison.
    const auto music = [] {
        std::string playing;
        for (const Ref<AudioSource>& source : AudioManager::Instance->object().getAll<AudioSource>())
            playing += source->playing() && source->loop ? std::string(source->clip.name()) : "";
        return playing;
    };
    // With no coins, the Buy tap leads to the no-coins dialog over the weapon screen, whose music
    // keeps playing until the coin shop opens.
    profile().setCoins(0);
    tapAll({"WpBtn", "Buy"});
    ASSERT_EQ(GameR::gameState, GameState::NOCOINS);
    EXPECT_EQ(music(), "weapons");
    tap("OpenShop");
    EXPECT_EQ(music(), "shopbg");
    // Over the no-coins dialog the menu's music comes back, even in a match.
    tap("Close");
    EXPECT_EQ(GameR::gameState, GameState::NOCOINS);
    EXPECT_EQ(music(), "menubg");
}

TEST_F(MatchScreensTest, FiringWithNoGrenadeLeftOffersMoreAndPutsThemInHand)
{
    enterMatchWithAds();
    WeaponR& grenades = GameR::weaponManager->weapon(GUNS::BOMB);
    tap("GenageBtn");
    seconds(2);
    // Both counts have to be emptied: a bullet still loaded would be thrown, and a spare clip
    // could be loaded, before any offer appeared.
    grenades.clips = grenades.bullets = 0;
    tap("FireBtn");
    ASSERT_EQ(GameR::gameState, GameState::GRENADESHOP);
    tap("Watch");
    watchVideo();
    tap("OK");
    tap("Close");
    seconds(3);
    EXPECT_TRUE(shows("X5"));
    // The gift must also load a grenade. Clips alone would show on the label but leave nothing to
    // throw.
    EXPECT_GT(grenades.bullets, 0);
}

TEST_F(MatchScreensTest, DecoyCoolsDownBetweenThrows)
{
    enterMatch(GameMode::ZombieMode);
    PropR& decoys = GameR::propManager->getDecoy();
    decoys.setCount(2);
    tap("Decoy");
    EXPECT_TRUE(Egg::bHasEgg);
    // The second tap comes during the cool-down. It is refused with a message and costs nothing,
    // so one of the two decoys remains.
    tap("Decoy");
    EXPECT_TRUE(shows("Decoy Is Cooling..."));
    EXPECT_EQ(decoys.count, 1);
}

TEST_F(MatchScreensTest, ScopeDropsForAShotAndLeavingItKeepsTheCountdownRunning)
{
    enterMatch();
    GameR::weaponManager->SetGunActive(GUNS::AWP);
    hud().SwitchWp(GUNS::AWP);
    // Gives the switch to the AWP time to finish, since the zoom belongs to the weapon in hand.
    seconds(3);
    tap("Zoom");
    hud().cameraFovS->setValue(1);
    EXPECT_EQ(inHand().zoomFOV, 42);

    tap("FireBtn");
    // This tap falls while the scope is down for the shot. It must not cancel the return: bSight
    // comes back by itself within the weapon's FRATES.
    tap("Zoom");
    EXPECT_FALSE(hud().bSight);
    EXPECT_TRUE(runUntil([] { return hud().bSight; }, inHand().weapon().FRATES));
    tap("Zoom");
    // Leaving the scope restores 60, although the slider was left at 1, the setting that gave 42.
    EXPECT_EQ(inHand().zoomFOV, 60);

    // Now minus playTime is the time already played, so adding 2 leaves two seconds on the clock.
    // The 2.1 s that follow run it out, with the scope just left.
    GangsterManagerS::timeLimit = Time::now() - GangsterManagerS::playTime + 2;
    seconds(2.1f);
    EXPECT_TRUE(shows("TIME UP"));
}

TEST_F(MatchScreensTest, ReturningToPlayHidesTheZoomSliderUntilTheScopeOrItsNextShotBringsItBack)
{
    enterMatch();
    GameR::weaponManager->SetGunActive(GUNS::AWP);
    hud().SwitchWp(GUNS::AWP);
    seconds(3);
    const Object& slider = hud().cameraFovS->object();
    tap("Zoom");
    ASSERT_TRUE(slider.activeSelf());

    pause();
    tap("Resume");
    // Resuming keeps the scope up but hides its slider, so the two must not be treated as one
    // state.
    EXPECT_TRUE(hud().bSight);
    EXPECT_FALSE(slider.activeSelf());
    // The shot drops the scope and raises it again, and raising it is what shows the slider. The
    // extra half second leaves room for that after FRATES.
    tap("FireBtn");
    EXPECT_TRUE(runUntil([&] { return slider.activeSelf(); }, inHand().weapon().FRATES + 0.5f));

    tapAll({"MedicalBtn", "Close"});
    EXPECT_TRUE(hud().bSight);
    EXPECT_FALSE(slider.activeSelf());
    // Two taps are needed because the scope is still up: the first leaves it, the second enters it
    // afresh and shows the slider.
    tapAll({"Zoom", "Zoom"});
    EXPECT_TRUE(slider.activeSelf());
}

TEST_F(MatchScreensTest, AMatchEndsOnceAndClosesItsDialogs)
{
    enterMatch();
    const int coins = profile().getCoins();
    GameManagerR::rewardCoins = 70;
    // Opens a dialog first, so that the end of the match has something to close.
    tap("MedicalBtn");
    // The first ending counts. The three attempts after it, a loss, a direct ShowGameOver and an
    // expired time limit, must not change the result, pay the 70 coins again or raise the play
    // count to 2.
    OverUI::EndMatch(true, 0);
    OverUI::EndMatch(false, OverUI::timeUp);
    OverUI::overUIScript->ShowGameOver(0);
    GangsterManagerS::timeLimit = 0;
    seconds(2);

    EXPECT_TRUE(shows("YOU WIN!"));
    EXPECT_FALSE(shows("MEDICAL KITS"));
    EXPECT_EQ(profile().getCoins(), coins + 70);
    EXPECT_EQ(GameR::gameManager->PlayCount(), 1);
}

TEST_F(MatchScreensTest, TheEndOfAMatchClosesStackedOffers)
{
    enterMatch();
    // The three offers are opened one over another without closing any, so ending the match has to
    // clear the whole stack and not just the top one.
    FreeMOrGUI::freeMOrGUIScript->ShowFreeMOrG(true);
    DefenseUI::defenseUIScript->Show(true);
    WpRecommend::wpRecommendScript->Show(true, GUNS::AK47);
    OverUI::EndMatch(true, 0);
    seconds(2);

    EXPECT_FALSE(FreeMOrGUI::freeMOrGUIScript->isOpen());
    EXPECT_FALSE(DefenseUI::defenseUIScript->isOpen());
    EXPECT_FALSE(WpRecommend::wpRecommendScript->isOpen());
    EXPECT_TRUE(shows("YOU WIN!"));
}

TEST_F(MatchScreensTest, OnlyTheHighestLevelOpensAnotherAndRestartRepeatsTheLevel)
{
    enterMatch();
    OverUI::EndMatch(true, 0);
    tap("RestartBtn");
    EXPECT_EQ(GangsterManagerS::curSelectLevel, 1);
    // Level 1 is won a second time. The first win already opened level 2, so this one must open
    // nothing: the stored level is 2, not 3.
    OverUI::EndMatch(true, 0);
    tap("NextLevelBtn");
    EXPECT_EQ(GangsterManagerS::curSelectLevel, 2);
    EXPECT_EQ(GameR::modeManager->getSniperModeLevel(1), 2);

    OverUI::EndMatch(false, 0);
    EXPECT_EQ(GameR::gameState, GameState::RATE) << "the third finished match asks for a rating";
    tap("Close");
    EXPECT_TRUE(shows("YOU FAIL"));
    // A lost level gives no way on, even though the level before it was won.
    EXPECT_FALSE(reachable("NextLevelBtn"));
    tap("MenuBtn");
    EXPECT_TRUE(runUntil(GameR::inMenuScene));
}

TEST_F(MatchScreensTest, StarsFollowAccuracy)
{
    launch();
    const struct {
        GameMode mode;
        // Accuracy sets the stars in the first three cases: 8 of 10 gives three, 7 of 10 two, 5 of
        // 10 one. No shots at all gives one and must not divide by zero. Hostage rescue gives
        // three even with 0 hits in 4 shots, and sniper mode gives none at full accuracy.
        int hits, shots, stars;
    } cases[] = {{GameMode::ZombieMode, 8, 10, 3},      {GameMode::ZombieMode, 7, 10, 2},
                 {GameMode::CompetitiveMode, 5, 10, 1}, {GameMode::ZombieMode, 0, 0, 1},
                 {GameMode::HostageRescue, 0, 4, 3},    {GameMode::SniperMode, 9, 9, 0}};
    for (const auto& each : cases) {
        GameR::modeManager->curMode = each.mode;
        profile().shoothited = each.hits;
        profile().shootCount = each.shots;
        EXPECT_EQ(MatchRecords::starsEarned(), each.stars) << nameOf(each.mode) << ' ' << each.hits;
    }
}

TEST_F(MatchScreensTest, AWonMissionStoresItsStarsWearsArmorAndEndsTrials)
{
    HostageRescueModeManager::curSelectLevel = 1;
    enterMatch(GameMode::HostageRescue);
    PropR& armor = GameR::propManager->getCurSelectedArmor();
    armor.setCount(2);
    armor.setDamage(1);
    // These two switches put other guns into the selection for this match. After the win the
    // profile has to name deagle and M16 again.
    hud().SwitchWp(GUNS::AK47);
    hud().SwitchWp(GUNS::AWP);
    OverUI::EndMatch(true, 0);
    // Half a second's offset puts the checks between two stars: none at 0.5 s, one at 1.5 s, two
    // at 2.5 s and all three at 3.5 s. Without it a check would fall on the very moment a star
    // appears.
    seconds(0.5f);
    for (int due = 0; due <= 3; ++due, seconds(1)) {
        for (int star = 0; star < 3; ++star)
            EXPECT_EQ(OverUI::overUIScript->stars[star]->active(), star < due) << "star " << star << " at " << due;
    }

    EXPECT_EQ(GameR::modeManager->getStars(GameMode::HostageRescue, 1, 1), 3);
    EXPECT_EQ(armor.count, 1);
    EXPECT_EQ(profile().curSelectedMainGun, GUNS::deagle);
    EXPECT_EQ(profile().curSelectedSubGun, GUNS::M16);
}

TEST_F(MatchScreensTest, ReviveOpensTheMatchAgain)
{
    enterMatchWithAds();
    seconds(1);
    profile().blood = 0;
    OverUI::EndMatch(false, 0);
    // Closes the host's overlay above the result; the continue step that follows is started by
    // calling the result screen directly.
    tap("HostClose");
    OverResultUI::overResultUIScript->ResponseBtn("CtnBtn");
    tap("Continue");
    watchVideo();
    EXPECT_TRUE(GameR::playing());
    EXPECT_TRUE(reachable("FireBtn"));
    EXPECT_EQ(profile().blood, 100);

    // A reopened match must be able to end again, and its new result has to replace the earlier
    // loss.
    OverUI::EndMatch(true, 0);
    EXPECT_EQ(OverUI::overUIScript->result->text, "YOU WIN!");
}

TEST_F(MatchScreensTest, ComingBackToTheResultPaysNothingMore)
{
    enterMatch();
    const int coins = profile().getCoins();
    GameManagerR::rewardCoins = 70;
    OverUI::EndMatch(false, 0);
    seconds(3);
    // Goes from the result to the continue screen and on to the defense dialog. The two Close taps
    // then walk back through both, and showing the result again must neither pay the 70 coins nor
    // raise ydcount a second time.
    OverResultUI::overResultUIScript->ShowCtnBtn();
    ASSERT_TRUE(runUntil([] { return GameR::gameState == GameState::CONTINUE; }));
    ContinueUI::continueUIScript->ShowDefenseDelay();
    EXPECT_EQ(GameR::gameState, GameState::DEFENSEDLG);
    tap("Close");
    tap("Close");
    EXPECT_TRUE(reachable("RestartBtn"));
    EXPECT_EQ(profile().getCoins(), coins + 70);
    EXPECT_EQ(GameR::gameManager->ydcount, 1);
}

TEST_F(MatchScreensTest, EveryOfferAndServiceButtonShowsSomethingAndLeadsBack)
{
    enterMatchWithAds();
    // Taps each button, requires that something now covers it, then closes up to three layers
    // until it can be reached again in the same game state. A failed ASSERT ends this lambda only;
    // the test itself carries on.
    const auto visit = [&](std::initializer_list<const char*> buttons) {
        const GameState home = GameR::gameState;
        for (const char* button : buttons) {
            SCOPED_TRACE(button);
            tap(button);
            ASSERT_FALSE(reachable(button));
            for (int layer = 0; layer < 3 && !reachable(button); ++layer) {
                // An overlay belongs to the host and has its own close button; with none open, the
                // dialog is the game's own. The wait gives closing, and anything that opens after
                // it, time to finish.
                tap(game->state().overlay.empty() ? "Close" : "HostClose");
                seconds(2.5f);
            }
            EXPECT_TRUE(reachable(button));
            EXPECT_EQ(GameR::gameState, home);
        }
    };
    visit({"WpBtn"});
    tap("Pause");
    tap("HostClose");
    seconds(3);
    visit({"Game1", "WpReco"});
    PauseUI::pauseUIScript->MoreGames();
    EXPECT_EQ(game->state().overlay, "") << "the request has no page of its own";
    tap("Resume");
    GameManagerR::rewardCoins = 70;
    OverUI::EndMatch(true, 0);
    tap("HostClose");
    visit({"RateBtn", "ShareBtn", "RankBtn", "MoreBtn"});

    const int coins = profile().getCoins();
    tap("GetFreeCoins");
    watchVideo();
    // The video pays five times the match reward, 5 * 70 = 350 coins, on top of what the match
    // already paid.
    EXPECT_EQ(profile().getCoins(), coins + 5 * 70);
}

TEST_F(MatchScreensTest, TheResultAdvertisesAGunOnlyWhenAnOfferOverItCloses)
{
    enterMatch();
    OverUI::EndMatch(true, 0);
    EXPECT_TRUE(shows("YOU WIN!"));
    EXPECT_FALSE(reachable("WpReco"));
    tap("RestartBtn");
    OverUI::EndMatch(false, 0);
    EXPECT_TRUE(shows("YOU FAIL"));
    EXPECT_FALSE(reachable("WpReco"));

    // Opening and closing an offer over the result is what makes the advert appear; neither the
    // win nor the loss before it did.
    WpRecommend::wpRecommendScript->Show(true, GUNS::AK47);
    tap("Close");
    // Read before the tap, so the dialog is compared with the gun that was on show when the player
    // chose it.
    const GUNS advertised = OverUI::overUIScript->wpRecommend2->curGun;
    EXPECT_NE(advertised, GUNS::NULL_);
    tap("WpReco");
    EXPECT_EQ(GameR::gameState, GameState::WPRECOMMEND);
    EXPECT_EQ(WpRecommend::wpRecommendScript->curGun, advertised);
    EXPECT_EQ(WpRecommend::wpRecommendScript->recoGun, advertised);
}

TEST_F(MatchScreensTest, AResponseGivenNoNameAnswersTheButtonLastRecorded)
{
    enterMatch();
    // btnname is shared by the screens. A response called without a name falls back to it, so it
    // must be set just before the call or an older button would be answered.
    BtnClick::btnname = "Jump";
    hud().PlayBtnResponse();
    EXPECT_TRUE(hud().bJump);

    OverUI::EndMatch(false, 0);
    BtnClick::btnname = "CtnBtn";
    OverResultUI::overResultUIScript->ResponseBtn();
    EXPECT_EQ(GameR::gameState, GameState::CONTINUE);
}

TEST_F(MatchScreensTest, EachModeShowsAndBooksItsOwnMatchOnly)
{
    // The three leftovers differ on purpose, so a mix-up is visible: the banner must say 4 and not
    // 3, and the 9 sniper kills must not reach the killCount of any mode listed below.
    HostageRescueModeManager::curSelectLevel = 3;
    GangsterManagerS::curSelectLevel = 4;
    GangsterManagerS::gCountKilled_DefaultMode = 9;
    const std::pair<GameMode, bool> hasLevel[] = {{GameMode::HostageRescue, true},
                                                  {GameMode::CompetitiveMode, false},
                                                  {GameMode::EliteMode, false},
                                                  {GameMode::KnifeMode, false},
                                                  {GameMode::MixedMode, false}};
    for (const auto& [mode, levels] : hasLevel) {
        SCOPED_TRACE(nameOf(mode));
        enterMatch(mode);
        seconds(1.5f);
        EXPECT_TRUE(shows("LEVEL 4")) << "the sniper level, whatever the mode";
        OverUI::EndMatch(true, 0);
        // Of these modes only hostage rescue has levels, so it alone may offer the next one after
        // a win.
        EXPECT_EQ(shows("NEXT LEVEL"), levels);
        EXPECT_EQ(profile().killCount, 0);
    }
}

TEST_F(MatchScreensTest, OnlyTimedModesShowTheClockAndOnlyHostageRescueTheTask)
{
    struct Case {
        GameMode mode;
        bool clock, task;
    };
    const Case cases[] = {{GameMode::CompetitiveMode, false, false}, {GameMode::ZombieMode, false, false},
                          {GameMode::EliteMode, false, false},       {GameMode::SniperMode, true, false},
                          {GameMode::HostageRescue, true, true},     {GameMode::BreakBomb, true, false}};
    // The label's parent is checked because the whole row is switched on and off, while
    // activeSelf() leaves the state of the objects above it out of account.
    const auto shown = [](const Ref<Label>& label) { return label->object().parent()->activeSelf(); };
    for (const Case& each : cases) {
        SCOPED_TRACE(nameOf(each.mode));
        enterMatch(each.mode);
        seconds(1.5f);
        EXPECT_EQ(shown(hud().counters.leftTime), each.clock);
        EXPECT_EQ(shown(hud().counters.taskname), each.task);
    }
}

TEST_F(MatchScreensTest, PauseStopsTimeAndOnlyResumeSavesTheLookSettings)
{
    // Reads the stored preference anew at each call, which keeps it apart from the live
    // GameR::sensitivityValue.
    const auto saved = [] { return Prefs::getFloat(GameR::sensitivityStr, 0); };
    enterMatch();
    pause();
    EXPECT_EQ(Time::scale(), 0);
    EXPECT_EQ(PauseUI::pauseUIScript->sensitivityValue->text, "0.5");
    tap("Resume");
    EXPECT_FLOAT_EQ(saved(), 0.5f);
    tap("Pause");
    EXPECT_EQ(GameR::gameState, GameState::PAUSE) << "no wait so soon after the last";

    // Both sliders map to twice their position plus 0.02: 1 gives 2.02 and 0.2345 gives 0.489. The
    // live value follows at once, but the stored one stays at 0.5 until Resume.
    PauseUI::pauseUIScript->sensitivity->setValue(1);
    PauseUI::pauseUIScript->smoothSpeedSlider->setValue(0.2345f);
    EXPECT_FLOAT_EQ(GameR::sensitivityValue, 2.02f);
    EXPECT_FLOAT_EQ(saved(), 0.5f);
    tap("Resume");
    EXPECT_FLOAT_EQ(saved(), 2.02f);
    EXPECT_FLOAT_EQ(Prefs::getFloat(GameR::smoothSpeedStr, 0), 0.489f);
    tap("Pause");
    EXPECT_TRUE(shows("2.02"));
    EXPECT_EQ(PauseUI::pauseUIScript->smoothSpeedLabel->text, "0.489") << "the panel opens on the values as they are";

    // Left by "Exit", or with the scene, a change lasts as long as the process.
    PauseUI::pauseUIScript->sensitivity->setValue(0.5f);
    tap("Exit");
    EXPECT_TRUE(runUntil(GameR::inMenuScene));
    EXPECT_FLOAT_EQ(GameR::sensitivityValue, 1.02f);
    EXPECT_FLOAT_EQ(saved(), 2.02f);
    // A match left through the pause panel is not a finished one, so it is not counted.
    EXPECT_EQ(GameR::gameManager->PlayCount(), 0);

    enterMatch();
    pause();
    PauseUI::pauseUIScript->sensitivity->setValue(0.2f);
    // Loads the menu straight from a paused match, with no button to undo the pause. Time must run
    // again by then, or the menu would stand still.
    Scenes::load("UI2");
    EXPECT_TRUE(runUntil(GameR::inMenuScene));
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_FLOAT_EQ(GameR::sensitivityValue, 0.42f);
    EXPECT_FLOAT_EQ(saved(), 2.02f);
}

TEST_F(MatchScreensTest, TheLoadingBarLetsTheMenuInWhileTheClockIsStopped)
{
    enterMatch();
    pause();
    ASSERT_TRUE(runUntil([&] { return reachable("Exit"); }));
    game->tap("Exit");
    // As the editor's pause key does, while the menu loads.
    Time::setScale(0);
    // With the scale at 0, a bar fed by scaled time would never fill, so loading has to make
    // progress without it.
    EXPECT_TRUE(runUntil(GameR::inMenuScene));
}

TEST_F(MatchScreensTest, APausePendingAtTheEndOfTheMatchIsDropped)
{
    enterMatch();
    tap("Pause");
    // The pause asked for is still waiting when the match ends. If it came through later it would
    // replace the result state and stop the clock, which the four seconds after the end give it
    // time to do.
    seconds(1);
    OverUI::EndMatch(false, 0);
    seconds(4);
    EXPECT_EQ(GameR::gameState, GameState::QGAMEOVER);
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(MatchScreensTest, APopUpThatOpensWhileThePauseIsPendingDoesNotOutliveIt)
{
    enterMatch();
    game->back();
    // The grenade shop opens between the request to pause and the pause itself. One Resume must
    // clear both and leave the fire button within reach.
    GrenadeUI::grenadeUIScript->Show(true);
    tap("Resume");
    EXPECT_TRUE(GameR::playing());
    EXPECT_TRUE(reachable("FireBtn"));
}

TEST_F(MatchScreensTest, TaskBarTellsItsTargetWhenFullAndStandsStillOncePlayIsInterrupted)
{
    // Stands in for the bomb and counts the messages it gets, so a message sent twice would show
    // as well as a missing one.
    struct Target : Component {
        Target()
        {
            listen(Messages::Breaked, [this] { ++defused; });
        }
        int defused = 0;
    };
    enterMatch();
    const Target& bomb = Object::create("Bomb").add<Target>();
    const Slider& bar = *QDT::qdt->breakBombSlider;
    QDT::qdt->ShowBreakBomb(true, bomb.object());
    seconds(1);
    tap("MedicalBtn");
    // About 0.3 after one second means the bar needs roughly 3.3 s to fill. Once the dialog has
    // interrupted it, three more seconds of play must not move it or send the message.
    const float stood = bar.value();
    EXPECT_NEAR(stood, 0.3f, 0.05f) << "a second of filling";
    tap("Close");
    seconds(3);
    EXPECT_TRUE(shows("DEFUSING"));
    EXPECT_EQ(bar.value(), stood);
    EXPECT_EQ(bomb.defused, 0);

    // Showing the bar again starts it from empty. It is not full at 3.2 s but is at 3.5 s; had it
    // gone on from 0.3, it would have been full after about 2.3 s.
    QDT::qdt->ShowBreakBomb(true, bomb.object());
    seconds(3.2f);
    EXPECT_EQ(bomb.defused, 0);
    seconds(0.3f);
    EXPECT_EQ(bomb.defused, 1);
}

TEST_F(MatchScreensTest, MessagesHideThemselves)
{
    enterMatch();
    QDT& messages = *QDT::qdt;
    messages.showEnemyBlood(0.5f);
    messages.ShowHeadShot();
    messages.ShowCoins(12);
    messages.showWave("Wave 9");
    // Just under two seconds in, all four messages stand side by side. "LEVEL 1" comes from the
    // start of the match, not from a call here.
    seconds(1.9f);
    EXPECT_TRUE(messages.enemyBlood->running());
    for (const char* text : {"LEVEL 1", "HEAD SHOT", "+12 Coins", "Wave 9"})
        EXPECT_TRUE(shows(text)) << text;

    messages.showWaveFinish();
    seconds(2.2f);
    EXPECT_FALSE(messages.enemyBlood->running());
    for (const char* text : {"LEVEL 1", "HEAD SHOT", "+12 Coins", "Wave 9"})
        EXPECT_FALSE(shows(text)) << text;

    const struct {
        void (*show)(QDT&);
        const char* text;
        float seconds;
    } banners[] = {{[](QDT& banners) { banners.ShowHeadShot(); }, "HEAD SHOT", 3},
                   {[](QDT& banners) { banners.ShowWarning(); }, "WARNING", 4},
                   {[](QDT& banners) { banners.ShowRounds("7"); }, "WAVE", 5}};
    for (const auto& banner : banners) {
        banner.show(messages);
        // The text is checked 0.1 s before and 0.1 s after its time is up, which holds its length
        // to within a fifth of a second.
        seconds(banner.seconds - 0.1f);
        EXPECT_TRUE(shows(banner.text)) << banner.text;
        seconds(0.2f);
        EXPECT_FALSE(shows(banner.text)) << banner.text;
    }
    messages.ShowHeadShot();
    seconds(2);
    messages.ShowHeadShot();
    // This is 3.1 s after the first head shot but only 1.1 s after the second; a restarted timer
    // would still show the text.
    seconds(1.1f);
    EXPECT_FALSE(shows("HEAD SHOT")) << "a second head shot keeps the first one's time";
}

TEST_F(MatchScreensTest, FreeItemOfferGrantsThreeAndMayRestartTheMatch)
{
    enterMatchWithAds();
    const int kits = GameR::propManager->getMedical().count;
    const int scenes = Scenes::activations();
    // With 0 as the last argument, closing the offer returns to the running match without loading
    // a scene. With -1, further down, closing it activates one more scene.
    FreeMOrGUI::freeMOrGUIScript->ShowFreeMOrG(true, 1, 0);
    tap("Continue");
    watchVideo();
    EXPECT_EQ(GameR::propManager->getMedical().count, kits + 3);
    tap("Close");
    EXPECT_EQ(Scenes::activations(), scenes);
    EXPECT_EQ(Time::scale(), 1);

    FreeMOrGUI::freeMOrGUIScript->ShowFreeMOrG(true, 2, -1);
    tap("Close");
    EXPECT_EQ(Scenes::activations(), scenes + 1);
}

TEST_F(MatchScreensTest, TutorialLeadsFromMovingToReloadingAtNoCost)
{
    enterMatch();
    const WeaponR& gun = GameR::weaponManager->GetCurSelectWeapon();
    const int coins = profile().getCoins();
    const int clips = gun.clips;
    GuidePlay::guidePlayScript->ShowMoveAroundDelay();
    tap("MoveAround");
    tap("RotateAround");
    // The fire hint appears only after both the move and the turn hint have been answered, and not
    // at once.
    ASSERT_TRUE(runUntil([&] { return shows("Press here to fire"); }));
    tap("FireBtn");
    tap("ClipCount");
    // The five clips are a gift during the tutorial: the clip count rises while the coins stay as
    // they were.
    EXPECT_EQ(gun.clips, clips + 5);
    tap("ReloadBtn");
    EXPECT_TRUE(GameR::playing());
    EXPECT_EQ(profile().getCoins(), coins);
    EXPECT_TRUE(Prefs::getBool("GuidedStep1", false));
}

TEST_F(MatchScreensTest, TutorialExplainsTheGiftOfGrenades)
{
    enterMatch();
    GameR::gameManager->setPlayCount(1);
    GuidePlay::guidePlayScript->ShowWpRecoDelay();
    // These taps follow the order of the hints. A step left out or swapped would leave the next
    // button out of reach.
    for (const char* button : {"Get", "OK", "GenageBtn", "FireBtn", "SwitchBtn"})
        tap(button);
    EXPECT_TRUE(GameR::playing());
    EXPECT_EQ(profile().curSelectedGun, GUNS::M16);

    GameR::gameManager->setPlayCount(2);
    // From the second play on, the offer appears on every other call, so the first call opens it
    // and the next leaves the game playing. Closing it between the calls returns to play.
    for (const GameState everyOtherTime : {GameState::WPRECOMMEND, GameState::GAMEPLAY}) {
        GuidePlay::guidePlayScript->ShowWpRecoDelay();
        EXPECT_EQ(GameR::gameState, everyOtherTime);
        WpRecommend::wpRecommendScript->Show(false, GUNS::NULL_);
    }
}

TEST_F(MatchScreensTest, AHintTakesOnlyItsOwnButtonAndThePopUpThatThisOpensWorks)
{
    enterMatch();
    GuidePlay::guidePlayScript->Show(true, GuidePlay::buttons, GUIDEINDEX::MedicalBtn);
    // While the hint is up the other buttons are blocked. The tap on its own button has to do two
    // things, finish the hint and open the shop, and the block must be gone by then or Close could
    // not be reached.
    EXPECT_FALSE(reachable("Jump"));
    tap("MedicalBtn");
    EXPECT_EQ(GameR::gameState, GameState::MEDICALSHOP);
    tap("Close");
    EXPECT_TRUE(GameR::playing());
    EXPECT_TRUE(Prefs::getBool("GuidedStep2", false));
}

} // namespace
} // namespace kf
