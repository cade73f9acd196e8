/*
 * Plays the first-person weapons much as a player would, by trigger, buttons and stick, and checks
 * hits, ammunition, reloads, scope, damage and the clock. Each test begins in the fresh match of
 * Range with a pistol of 7 rounds in hand, and arm() changes the gun where another is needed. Some
 * tests write to fields or call methods directly to reach a state faster than by play. The waits
 * are part of the checks, since many results depend on how far a reload, a swing or a fall has
 * come.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "game/core/GameManagerR.h"
#include "game/core/Messages.h"
#include "game/core/Tags.h"
#include "game/core/catalog/PropManagerR.h"
#include "game/enemies/modes/BreakBombModeManager.h"
#include "game/player/Clips.h"
#include "game/player/Range.h"
#include "game/player/body/TimeControl.h"
#include "game/player/camera/Bob.h"
#include "game/player/movement/Ladder.h"
#include "game/player/weapons/Ironsights.h"
#include "game/player/weapons/ShellEjection.h"
#include "game/ui/match/ContinueUI.h"
#include "game/ui/match/OverUI.h"

namespace kf {

namespace {

using WeaponTest = Range;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(WeaponTest, AShotHitsWhatIsUnderTheCrosshairOncePerPress)
{
    Dummy& dummy = addDummy({0, 0, 30});
    // Two seconds of holding fire one shot, into the head. At 30 m, 1.5 degrees down is 0.79 m and
    // meets the body, and 2 degrees aside is 1.05 m, well past its half width of 0.25 m. Three
    // shots leave 4 of 7 rounds.
    holdTrigger();
    seconds(2);
    releaseTrigger();
    lookBy({0, -1.5f});
    pullTrigger();
    seconds(1);
    lookBy({2, 0});
    pullTrigger();
    EXPECT_THAT(dummy.headShots, ElementsAre(true, false));
    EXPECT_EQ(gun().bulletsLeft(), 4);
    seconds(4);
    EXPECT_THAT(Object::findAll<ShellEjection>(), IsEmpty());
}

TEST_F(WeaponTest, AShotCutsOffTheSoundOfAReloadThatALadderCompleted)
{
    arm(GUNS::M249);
    addZone({5, 1, 0}, Vec3(2)).add<Ladder>();
    pullTrigger();
    seconds(1);
    press("ReloadBtn");
    // At 0.55 of its time the reload is old enough for the ladder to complete it instead of
    // undoing it.
    seconds(0.55f * gun().magazine.reloadTime);
    standAt({5, 0, 0});
    seconds(0.1f);
    ASSERT_FALSE(rig().sights->reloading);
    standAt({0, 0, 0});
    seconds(0.8f);
    const AudioSource& second = *rig().holder->otherfx;
    // The reload is over, but its sound still runs on the second source. Without this check the
    // last line could pass on a sound that had ended by itself.
    ASSERT_TRUE(second.playing());
    pullTrigger();
    EXPECT_EQ(profile().shootCount, 2);
    EXPECT_FALSE(second.playing());
}

TEST_F(WeaponTest, AShotMedicalKitHeals)
{
    // The reference turns false once the kit is destroyed, which the last check relies on.
    const Ref<Object> kit = addBox({0, 2, 10}, Vec3(1), Layers::HitBox);
    kit->setTag(Tags::Medical);
    profile().setBlood(30);
    pullTrigger();
    EXPECT_EQ(profile().blood, 100);
    EXPECT_FALSE(kit);
}

TEST_F(WeaponTest, AReloadSpendsOneWholeClipUnlessASwitchEndsIt)
{
    const WeaponR& deagle = gun().weapon();
    const WeaponR& rifle = GameR::weaponManager->weapon(GUNS::M16);
    const int clips = deagle.clips, rifleClips = rifle.clips;
    // On a full magazine the press spends no clip but stays pending: the shot below is followed by
    // a reload without another press.
    press("ReloadBtn");
    seconds(3);
    EXPECT_EQ(deagle.clips, clips);
    pullTrigger();
    seconds(0.4f + deagle.RELOAD);
    // One missing round costs a whole clip: the magazine goes from 6 to 7.
    EXPECT_EQ(std::pair(deagle.bullets, deagle.clips), std::pair(7, clips - 1));

    pullTrigger();
    press("ReloadBtn");
    // At 0.2 s past RELOAD the reload is still unfinished, while 0.4 s were enough above. The
    // switch ends it, so the 6 rounds and the clips stay as they are.
    seconds(0.2f + deagle.RELOAD);
    press("SwitchBtn");
    seconds(3);
    EXPECT_EQ(std::pair(deagle.bullets, deagle.clips), std::pair(6, clips - 1));
    EXPECT_EQ(std::pair(rifle.bullets, rifle.clips), std::pair(30, rifleClips));
}

TEST_F(WeaponTest, AnEmptyGunReloadsItselfUntilTheClipsRunOut)
{
    arm(GUNS::M16);
    // The 30 rounds in the gun and one spare clip make the 60 shots expected below.
    gun().setAmmo(1);
    holdTrigger();
    seconds(12);
    EXPECT_EQ(profile().shootCount, 60);
    EXPECT_EQ(std::pair(gun().bulletsLeft(), gun().ammo()), std::pair(0, 0));
}

TEST_F(WeaponTest, EveryGunAimsFiresAndReloads)
{
    for (int index = 0; index < gunCount; ++index) {
        SCOPED_TRACE(nameOf(GUNS(index)));
        arm(GUNS(index));
        press("Zoom");
        seconds(1);
        const Vec3 sight = rig().camera->pose().localPoint(gun().weaponMesh->findBelow("Sight")->position());
        // In the camera's space a point on the line of view has x and y of zero. The comparison
        // works both ways: the sight must be centred on ordinary guns and off centre on sniper
        // guns.
        EXPECT_EQ(glm::length(Vec2(sight)) < 0.001f, !WeaponManagerR::isSniper(GUNS(index)));
        EXPECT_NEAR(Camera::main()->fieldOfView, gun().zoomFOV, 0.1f);
        EXPECT_GT(rig().sights->WeapCameraObj->fieldOfView, 0);
        pullTrigger();
        EXPECT_EQ(profile().shootCount, index + 1);
        // The reload also ends the aiming, so the view is back at 60 degrees without a second
        // press of Zoom.
        press("ReloadBtn");
        seconds(6);
        EXPECT_EQ(gun().bulletsLeft(), gun().weapon().bulletsPerClip);
        EXPECT_NEAR(Camera::main()->fieldOfView, 60, 0.1f);
    }
}

TEST_F(WeaponTest, TheGunKeepsItsLastStridesSwayUntilThePlayerWalksAgain)
{
    // Standing at the hip, the gun sways by 12 times the bobs' offsets over 96 and drifts by sin(1.25 t, 1.5 t) / 800.
    const Bob& horizontal = *rig().sights->horizontalBob;
    const Bob& vertical = *rig().sights->verticalBob;
    const auto restingPlace = [&](Vec2 bob) {
        const Vec2 drift = Vec2(std::sin(1.25f * Time::now()), std::sin(1.5f * Time::now())) / 800.f;
        return gun().carry.weaponUnzoomPosition + drift + 12.f * bob / 96.f;
    };
    const auto gunPlace = [] { return Vec2(gun().object().localPosition()); };
    // Two lengths of walking, so that the bob is stopped at different points of its wave.
    for (const float stride : {0.3f, 0.55f}) {
        // The finger is moved by hand, as steer() and letGo() run frames of their own and would
        // pass over the moment sampled below.
        InputFeed::fingerDown(stickFinger, stickPixel);
        runFrame();
        InputFeed::fingerMove(stickFinger, stickPixel + Vec2(0, 100));
        seconds(stride);
        InputFeed::fingerUp(stickFinger);
        Vec2 lastStride{0};
        // Keeps the offsets of the last frame in which the walker still had input. They are read
        // before each frame, because the input fades some frames after the finger is lifted.
        for (int frame = 0; frame < 10; ++frame) {
            if (walker().inputY != 0)
                lastStride = {horizontal.translateChange, vertical.translateChange};
            runFrame();
        }
        // With a smaller offset there would be little to see: 0.01 shifts the gun by 12 * 0.01 /
        // 96 = 0.00125, about three times the tolerance below.
        ASSERT_GT(std::abs(lastStride.x), 0.01f);
        seconds(1.5f);
        EXPECT_EQ(horizontal.waveslice, 0);
        EXPECT_EQ(Vec2(horizontal.translateChange, vertical.translateChange), lastStride);
        EXPECT_NEAR(gunPlace().x, restingPlace(lastStride).x, 0.0004f) << stride;
        EXPECT_NEAR(gunPlace().y, restingPlace(lastStride).y, 0.0004f) << stride;
    }
}

TEST_F(WeaponTest, AGrenadeHurtsAllWithinItsRadiusAndIsRestocked)
{
    const float radius = float(GameR::propManager->getCurSelectedGrenades().power);
    // The wall at z = 6 stops the throw. Measured from there, the near dummy is a metre inside the
    // radius, and the far one is a full radius ahead and 3 m aside, so outside it.
    addScenery(Ground().block({-1, 0, 6}, {2, 4, 0.1f}));
    Dummy& near = addDummy({0, 0, 5 + radius});
    Dummy& far = addDummy({3, 0, 6 + radius});
    press("GenageBtn");
    seconds(1);
    const int stock = gun().ammo();
    pullTrigger();
    seconds(2);
    // A blast is reported once and not as a head hit. The next grenade then moves from the stock
    // into the hand.
    EXPECT_THAT(near.headShots, ElementsAre(false));
    EXPECT_THAT(far.headShots, IsEmpty());
    EXPECT_EQ(std::pair(gun().bulletsLeft(), gun().ammo()), std::pair(1, stock - 1));
}

TEST_F(WeaponTest, DamageGoesByTheDefenseAndDeathEndsTheMatch)
{
    Object& body = walker().object();
    // Level 50 halves the damage: 20 points cost 10, and the 180 further down cost exactly the 90
    // that are left. Damage during the pause costs nothing.
    profile().setDefLevel(50);
    body.send(Messages::ApplyDamage, 20);
    EXPECT_EQ(profile().blood, 90);
    GameR::SetGameState(GameState::PAUSE);
    body.send(Messages::ApplyDamage, 20);
    GameR::SetGameState(GameState::GAMEPLAY);
    EXPECT_EQ(profile().blood, 90);

    body.send(Messages::ApplyDamage, 180);
    EXPECT_TRUE(OverUI::matchEnded());
    EXPECT_FALSE(GameR::gameManager->bWin);
    seconds(3);
    EXPECT_TRUE(gun().unarmed);
    // A roll of 270 degrees is a quarter turn: the dead player lies on one side, with the eyes
    // down from about 2 m to 1 m.
    EXPECT_NEAR(rig().look->object().euler().z, 270, 0.1f);
    EXPECT_NEAR(eye().y, 1, 0.3f);
}

TEST_F(WeaponTest, BelowOnePointOfHealthThePlayerOnlyTurnsAndFires)
{
    const int clips = gun().ammo();
    profile().setBlood(0.5f);
    steer({0, 1});
    seconds(1);
    press("Zoom");
    pullTrigger();
    press("ReloadBtn");
    seconds(3);
    EXPECT_LT(glm::length(feet()), 0.05f);
    EXPECT_FALSE(rig().sights->aiming());
    EXPECT_EQ(profile().shootCount, 1);
    EXPECT_EQ(gun().ammo(), clips);

    // Nothing is pressed again. The stick is still held and the reload request still pending, so
    // both take effect once health is above one point.
    profile().setBlood(1.5f);
    seconds(3);
    EXPECT_GT(feet().z, 1);
    EXPECT_EQ(std::pair(gun().bulletsLeft(), gun().ammo()), std::pair(7, clips - 1));
}

TEST_F(WeaponTest, ARevivedPlayerStandsUpArmedAndOutOfTheScope)
{
    GameR::weaponManager->weapon(GUNS::AWP).setActive(true);
    arm(GUNS::AWP);
    // Done twice, so that anything left over from the first death or revival shows in the second.
    for (int death = 0; death < 2; ++death) {
        press("Zoom");
        seconds(1);
        EXPECT_TRUE(rig().sights->aiming() && PlayUI::playUIScript->bSight);
        rig().player->ApplyDamage(1000);
        seconds(2);
        EXPECT_TRUE(gun().unarmed);

        ContinueUI::continueUIScript->ContinueGame();
        seconds(1.5f);
        EXPECT_FALSE(PlayUI::playUIScript->bSight);
        EXPECT_EQ(gun().kind(), GUNS::AWP);
        EXPECT_TRUE(gun().weaponMesh->active());
        EXPECT_NEAR(eye().y, 2.02f, 0.03f);
        EXPECT_LT(angleBetween(rig().camera->up(), Axis::up), 0.5f);
    }
    lookBy({90, 0});
    steer({0, 1});
    seconds(1);
    pullTrigger();
    // After the quarter turn to the right, forward is along x.
    EXPECT_NEAR(walker().body->velocity().x, 4, 0.05f);
    EXPECT_EQ(profile().shootCount, 1);
}

TEST_F(WeaponTest, TheScopeIsNeverOpenWithoutAiming)
{
    const PlayUI& hud = *PlayUI::playUIScript;
    arm(GUNS::AWP);
    press("Zoom");
    seconds(0.5f);
    // The ladder appears around the player, who is aiming and has not moved.
    Object& ladder = addZone({0, 1, 0}, Vec3(2));
    ladder.add<Ladder>();
    seconds(0.2f);
    EXPECT_FALSE(hud.bSight) << "stepping onto a ladder";
    press("Zoom");
    seconds(0.2f);
    EXPECT_FALSE(hud.bSight) << "asked for on a ladder";

    standAt({5, 0, 0});
    seconds(1);
    // One press is enough, so the press refused on the ladder has left nothing behind.
    press("Zoom");
    seconds(0.5f);
    EXPECT_TRUE(hud.bSight && rig().sights->aiming());
}

TEST_F(WeaponTest, ALadderUndoesAYoungReloadCompletesAnOldOneAndRefusesANewOne)
{
    const int clips = gun().ammo();
    addZone({5, 1, 0}, Vec3(2)).add<Ladder>();
    pullTrigger();
    // At 0.3 of the reload the ladder leaves 6 rounds and all clips, and at 0.7 it gives 7 rounds
    // for one clip. The undone reload leaves the magazine short, so the second pass needs no new
    // shot.
    for (const auto& [share, ammo] : {std::pair{0.3f, std::pair{6, clips}}, {0.7f, {7, clips - 1}}}) {
        standAt({0, 0, 0});
        seconds(1);
        press("ReloadBtn");
        seconds(share * gun().magazine.reloadTime);
        standAt({5, 0, 0});
        seconds(0.1f);
        EXPECT_FALSE(rig().sights->reloading);
        EXPECT_EQ(std::pair(gun().bulletsLeft(), gun().ammo()), ammo);
    }

    standAt({0, 0, 0});
    seconds(1);
    pullTrigger();
    standAt({5, 0, 0});
    seconds(0.5f);
    press("ReloadBtn");
    seconds(0.5f);
    standAt({0, 0, 0});
    seconds(3);
    // Unlike a request made with too little health, this one is dropped and does not start once
    // the player is off the ladder.
    EXPECT_FALSE(PlayUI::playUIScript->bReload) << "asked for on the ladder";
    EXPECT_EQ(std::pair(gun().bulletsLeft(), gun().ammo()), std::pair(6, clips - 1));
}

TEST_F(WeaponTest, ALadderEndsTheCamerasReloadSwayButNotItsOthers)
{
    arm(GUNS::M16);
    addZone({5, 1, 0}, Vec3(2)).add<Ladder>();
    pullTrigger();
    seconds(1);
    press("ReloadBtn");
    seconds(0.2f);
    ClipPlayer& camera = *rig().cameraClips;
    ASSERT_TRUE(camera.playing(Clips::CameraReloadMP5));
    // The landing clip is started beside the reload clip, so that stopping all of the camera's
    // clips would be noticed.
    Clips::replay(camera, Clips::CameraLand);
    standAt({5, 0, 0});
    seconds(0.1f);
    ASSERT_FALSE(rig().sights->reloading);
    EXPECT_FALSE(camera.playing(Clips::CameraReloadMP5));
    EXPECT_TRUE(camera.playing(Clips::CameraLand));
}

TEST_F(WeaponTest, NoBoughtClipIsLost)
{
    // A stock this large would reveal an upper limit: the button must add its 5 clips in full.
    GameR::weaponManager->weapon(GUNS::M16).clips = 1000;
    arm(GUNS::M16);
    press("ClipCount");
    EXPECT_EQ(gun().ammo(), 1005);
}

TEST_F(WeaponTest, AMeleeBlowLandsLateWithinReachAndAlternatesSides)
{
    gun().meleeSwingDelay = 0.2f;
    gun().ballistics.range = 2;
    for (const std::string_view swing : {Clips::MeleeSwingLeft, Clips::MeleeSwingRight})
        gun().modelClips().addClip(std::string(swing), 0.5f, {});
    // From the start the dummy is 3 m away and out of the reach of 2 m; from 1.5 m on it is within
    // it. It stands 0.2 m aside, so its head begins 0.1 m beside the line of view.
    Dummy& dummy = addDummy({0.2f, 0, 3});
    for (const auto& [distance, swing] : {std::pair{0.f, Clips::MeleeSwingLeft}, {1.5f, Clips::MeleeSwingRight}}) {
        standAt({0, 0, distance});
        seconds(0.2f);
        pullTrigger();
        EXPECT_TRUE(gun().modelClips().playing(swing));
        // The swing delay of 0.2 s is still running here, so even the blow that will land has not
        // counted yet.
        EXPECT_THAT(dummy.headShots, IsEmpty());
        seconds(1);
    }
    EXPECT_EQ(dummy.headShots.size(), 1u);
}

TEST_F(WeaponTest, PelletsShareOneRoundAndOneKick)
{
    Dummy& dummy = addDummy({0, 0, 10});
    gun().ballistics.projectileCount = 5;
    gun().recoil.useViewClimb = gun().recoil.useRecoilIncrease = true;
    pullTrigger();
    EXPECT_EQ(dummy.headShots.size(), 5u);
    EXPECT_EQ(gun().bulletsLeft(), 6);
    // One kick comes to 0.2 * 0.125 * 1.75 = 0.04375 of kickUp. The check allows 1.5 to 2 times
    // that, which leaves no room for a kick from each of the five pellets.
    const float creepPerKick = 1.2f / 6 * 0.125f * 1.75f * gun().recoil.kickUp;
    EXPECT_NEAR(rig().look->recoilY / creepPerKick, 1.75f, 0.25f);
}

TEST_F(WeaponTest, AGunCanCloseItsScopeForASecond)
{
    arm(GUNS::AWP);
    gun().HideWp();
    gun().ShowWp();
    // Although ShowWp() follows at once, the scope is still closed at 0.9 s and open at 1.1 s.
    seconds(0.9f);
    EXPECT_FALSE(PlayUI::playUIScript->bSight);
    seconds(0.2f);
    EXPECT_TRUE(PlayUI::playUIScript->bSight);
}

TEST_F(WeaponTest, TheDefusePromptFollowsTheCrosshairInBombModeOnly)
{
    addBox({0, 2, 5}, Vec3(1), Layers::World).setTag(Tags::BombBreak);
    EXPECT_FALSE(gun().ballistics.BreakBombAndRescueHostage());
    GameR::modeManager->curMode = GameMode::BreakBomb;
    EXPECT_TRUE(gun().ballistics.BreakBombAndRescueHostage());
    EXPECT_TRUE(BreakBombModeManager::breakingBomb);
    // The near face of the box is 4.5 m away, so a range of 3 loses it, and the flag must fall
    // along with the answer.
    gun().ballistics.range = 3;
    EXPECT_FALSE(gun().ballistics.BreakBombAndRescueHostage());
    EXPECT_FALSE(BreakBombModeManager::breakingBomb);
}

TEST_F(WeaponTest, ASlowClockReturnsToNormalAtThreePerSecondOfItsOwnTime)
{
    // At 3 a second of its own time the scale s grows as ds/dt = 3s in real time, so from 0.5 it passes 0.95 after
    // ln(1.9) / 3 = 0.21 s, the 13th frame; counted in real time it would have after 0.15 s, the 9th.
    Time::setScale(0.5f);
    // After 11 frames, or 0.183 s, the scale is 0.5 * exp(0.55) = 0.87. Four frames later it must
    // be exactly 1 and not merely close.
    frames(11);
    EXPECT_LT(Time::scale(), 0.95f);
    frames(4);
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(WeaponTest, DyingEndsSlowMotion)
{
    // The test never clears this flag, so the death has to bring the clock back to normal.
    walker().object().get<TimeControl>()->bulletTimeActive = true;
    seconds(0.5f);
    rig().player->Die();
    seconds(0.5f);
    EXPECT_EQ(Time::scale(), 1);
}

} // namespace

} // namespace kf
