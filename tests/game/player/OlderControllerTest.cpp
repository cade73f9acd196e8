/*
 * Drives the older player controller, look and crosshair inside the match that Range sets up, and
 * checks their effect on movement, ammunition, scope and hits. A controller test starts with
 * takeOver(), which equips a gun, switches the first-person player off and puts a hand-built body
 * in its place. The test then calls the controller directly or sends it messages, lets frames run,
 * and reads the result from the scene, the weapon record or the profile. The look and crosshair
 * tests build their own objects and do without takeOver().
 */
#include "content/player/Projectiles.h"
#include "content/sound/SoundBanks.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/widgets/ScreenTexture.h"
#include "game/core/GameManagerR.h"
#include "game/core/Messages.h"
#include "game/core/Tags.h"
#include "game/core/catalog/PropManagerR.h"
#include "game/core/text/GameStringR.h"
#include "game/player/Range.h"
#include "game/player/older/ArmROld.h"
#include "game/player/older/PlayerRManager.h"
#include "game/player/older/SmoothMouseLookOld.h"
#include "game/player/older/WeaponAnimR.h"
#include "game/player/older/sounds/GunSoundControllers.h"
#include "game/player/weapons/Bomb.h"
#include "game/ui/match/OverUI.h"

namespace kf {

namespace {

using testing::ElementsAre;

/// The older controller, in the place of the first-person player.
class OlderControllerTest : public Range {
protected:
    // The gun is equipped first, since record() means whichever gun is selected, and its magazine
    // is filled so that tests can count down from bulletsPerClip. A failed ASSERT in here ends
    // takeOver() alone, and the calling test goes on.
    void takeOver(GUNS gun, const char* modelName = "v_rifle")
    {
        GameR::weaponManager->EquipeGun(gun);
        record().bullets = record().bulletsPerClip;
        // Walker and look go out before the older controller comes in, as both players stand on
        // the same spot.
        walker().object().setActive(false);
        rig().look->object().setActive(false);
        build([&] { addController(modelName); });
        runFrame();
        // Right after InitPlayer() the gun cannot shoot yet. The second that follows outlasts the
        // 0.5 s draw clip, so tests may fire as soon as takeOver() returns.
        older->InitPlayer(Quat(1, 0, 0, 0));
        ASSERT_FALSE(older->enableShoot);
        seconds(1);
    }

    // The controller sits on Body, a child of the legs, and the gun model hangs below the camera.
    // Moving Body up or down thus moves the eyes and leaves the collision shape on the legs where
    // it is.
    void addController(const char* modelName)
    {
        legs = Object::create("Legs");
        legs->setTag(Tags::PlayerObj);
        // The shape is 2 m high, so with its middle at 1.05 m it starts 0.05 m above the floor and
        // comes to rest at about 1 m.
        legs->setPosition(origin + Axis::up * 1.05f);
        legs->add<CharacterController>().setSize(0.4f, 2);
        Object::create("Scope").setTag(Tags::Sight);

        Object& body = legs->addChild("Body");
        body.setLocalPosition(Axis::up);
        body.addChild("CameraMain");
        body.addChild("CameraSight");
        Object& camera = body.addChild("Camera");
        camera.add<Camera>();
        camera.addChild("shootPos").setLocalPosition(Axis::forward);
        // The name matters: tests pass another one for the same gun and expect another firing
        // rate.
        Object& model = camera.addChild(modelName);
        auto& clips = model.add<ClipPlayer>();
        for (const char* clip : {"idle", "shootfast", "draw", "shoot1", "deploy", "pullpin", "throw"})
            clips.addClip(clip, 0.5f, {});
        // The scope test looks at 1.9 s and 2.2 s, just before and just after the end of this
        // clip.
        clips.addClip("reload", 2, {});
        model.add<SniperAnim>();
        auto& sounds = body.add<Spas12ex2SoundController>();
        // Four different sounds, so that heard() can tell which step of a shot or reload played
        // last.
        sounds.Shoot = content::sound("AWP_fire");
        sounds.clipout = content::sound("awp_clip_out");
        sounds.clipin = content::sound("awp_clip_in");
        sounds.boltpull = content::sound("gun_ready");

        older = body.add<PlayerRManager>();
        older->gunObject = model;
        older->playerController = body;
        older->layerMask = Layers::Shootable;
        older->bomb = content::thrownGrenade();
    }

    // Calls shoot() once before each frame, like a held trigger. How many rounds that fires
    // depends on the controller's own interval.
    void shootFor(int frameCount)
    {
        for (int frame = 0; frame < frameCount; ++frame, runFrame())
            older->shoot();
    }

    // A reference to the live record, so a test can set the ammunition by writing to it.
    static WeaponR& record() { return GameR::weaponManager->GetCurSelectWeapon(); }
    /// The last clip that the gun's sound controller played.
    std::string heard() const { return std::string(older->object().get<AudioSource>()->clip.name()); }

    // Both are set by addController(), so a test that skips takeOver() must not use them.
    Ref<PlayerRManager> older;
    Ref<Object> legs;
};

TEST_F(OlderControllerTest, WalksCrouchesAndJumps)
{
    takeOver(GUNS::M16);
    const auto bodyHeight = [&] { return older->playerController->position().y - legs->position().y; };
    steer({0, 1});
    // Lets the walk reach its full speed before the loop measures it.
    seconds(1);
    // The first pass measures the upright walk, 6 m in a second, and the second pass the walk
    // after one crouch, 2.5 m.
    for (const float speed : {6.f, 2.5f}) {
        const float before = legs->position().z;
        seconds(1);
        EXPECT_NEAR(legs->position().z - before, speed, 0.05f);
        older->DoHide();
    }
    // Each crouch lowers the body by half a metre, the second as well.
    EXPECT_NEAR(bodyHeight(), 0, 0.001f);
    letGo();
    EXPECT_EQ(profile().moveSpeed, 0);
    EXPECT_NEAR(older->gunObject->localPosition().z, 0, 0.001f);

    // A single call undoes both crouches and brings the body back from 0 to the full metre.
    older->DoNoHide();
    EXPECT_NEAR(bodyHeight(), 1, 0.001f);
    older->Jump();
    seconds(0.3f);
    // The legs rest at 1 m, so this asks for a rise of more than 0.7 m.
    EXPECT_GT(legs->position().y - origin.y, 1.7f);
    seconds(1);
    EXPECT_NEAR(legs->position().y - origin.y, 1, 0.06f);
}

TEST_F(OlderControllerTest, ATiltedBodyWalksOnlyTheGroundsShareOfItsWay)
{
    takeOver(GUNS::M16);
    // Tilted by 60 degrees, the body has half of its way forward along the ground.
    older->playerController->setRotation(angleAxis(60, Axis::right));
    steer({0, 1});
    seconds(1);
    const Vec3 before = legs->position();
    seconds(1);
    // The cosine of 60 degrees is 0.5, so 6 m/s become 3 m/s. The vertical part of the tilted
    // direction is dropped, hence the unchanged height.
    EXPECT_NEAR(legs->position().z - before.z, 3, 0.05f);
    EXPECT_NEAR(legs->position().y, before.y, 0.01f);
}

TEST_F(OlderControllerTest, SaysSoWhenNothingIsLeftToShoot)
{
    takeOver(GUNS::M16);
    // With no spare clip either, a reload cannot help, and the message is what remains.
    record().bullets = record().clips = 0;
    shootFor(10);
    EXPECT_TRUE(shows(GameStringR::noBullets));
    EXPECT_EQ(record().bullets, 0);
}

TEST_F(OlderControllerTest, ShootsAtItsModelsRateAndWaitsOutAReload)
{
    takeOver(GUNS::M16, "v_m249_gold");
    Dummy& dummy = addDummy({0, 0, 20});
    const int clips = record().clips;
    // Three rounds against 11 calls of shoot(): the list shows that each round hit the head and
    // that no fourth was fired.
    record().bullets = 3;
    shootFor(11);
    EXPECT_THAT(dummy.headShots, ElementsAre(true, true, true));
    EXPECT_EQ(heard(), "AWP_fire");

    GameR::propManager->getCurSelectedGrenades().count = 5;
    // Another 60 calls leave the empty gun at zero. The magazine fills when the reload ends, not
    // when it starts.
    shootFor(60);
    EXPECT_TRUE(older->ReloadGun(true));
    EXPECT_EQ(record().bullets, 0);
    seconds(2);
    EXPECT_EQ(std::pair(record().bullets, record().clips), std::pair(30, clips - 1));
    const std::string& sprite = record().spriteName;
    // The new counts must also reach the preferences, under keys that end in the gun's sprite
    // name.
    EXPECT_EQ(std::pair(Prefs::getInt("W.bullet" + sprite), Prefs::getInt("W.clips" + sprite)),
              std::pair(30, clips - 1));
    EXPECT_EQ(heard(), "awp_clip_in");
}

TEST_F(OlderControllerTest, TheScopeDropsForAShotAndAReloadAndComesBack)
{
    takeOver(GUNS::AWP);
    older->DoSniper();
    EXPECT_EQ(Camera::main()->fieldOfView, GameR::fov);
    // Twenty calls fire one of the five rounds. The shot takes the scope down, and half a second
    // later it is back without another DoSniper().
    shootFor(20);
    EXPECT_EQ(record().bullets, 4);
    EXPECT_FALSE(older->bSight);
    seconds(0.5f);
    EXPECT_TRUE(older->bSight);

    // The scope stays down for the whole reload and then returns by itself, with the magazine back
    // from 4 to 5.
    EXPECT_TRUE(older->ReloadGun(true));
    seconds(1.9f);
    EXPECT_FALSE(older->bSight);
    seconds(0.3f);
    EXPECT_TRUE(older->bSight);
    EXPECT_EQ(record().bullets, 5);
}

TEST_F(OlderControllerTest, TheScopeTogglesDuringAReloadWhichWaitsForTheGunToShowAgain)
{
    takeOver(GUNS::AWP);
    record().bullets = 0;
    const int clips = record().clips;
    EXPECT_TRUE(older->ReloadGun(true));
    seconds(0.5f);
    // Raising the scope 0.5 s into the reload holds the reload up: 3 s later, well past the 2 s
    // clip, the magazine is still empty. It fills within 2 s once the second DoSniper() lowers the
    // scope.
    older->DoSniper();
    EXPECT_TRUE(older->bSight);
    EXPECT_EQ(Camera::main()->fieldOfView, GameR::fov);
    seconds(3);
    EXPECT_EQ(record().bullets, 0);
    older->DoSniper();
    EXPECT_FALSE(older->bSight);
    seconds(2);
    EXPECT_EQ(std::pair(record().bullets, record().clips), std::pair(record().bulletsPerClip, clips - 1));
}

TEST_F(OlderControllerTest, ThrowsOneGrenadeAndThenCools)
{
    takeOver(GUNS::BOMB);
    PropR& grenades = GameR::propManager->getCurSelectedGrenades();
    grenades.count = 3;
    // The first 65 frames bring out one bomb. In the next 60 the gun is free to shoot again, yet
    // the count only goes from 3 to 2 in all, and the cooling text appears instead of a second
    // throw.
    shootFor(65);
    EXPECT_EQ(Object::findAll<Bomb>().size(), 1u);
    shootFor(60);
    EXPECT_TRUE(older->enableShoot);
    EXPECT_EQ(grenades.count, 2);
    EXPECT_TRUE(shows(GameStringR::gCooling));
}

TEST_F(OlderControllerTest, StabsOnlyWithinTwoMetresOfTheLegsAlongTheGround)
{
    takeOver(GUNS::M16);
    Dummy& far = addDummy({0, 0, 2.5f});
    // This stab has only the far dummy before it, at 2.5 m along the ground and so out of reach.
    older->DoKnifeShoot();
    // A head 1.9 m ahead and a metre higher: more than 2 m from the eyes and the legs, but not along the ground.
    Dummy& near = addDummy({0, 1, 1.9f});
    // The head is about 1 m above the eyes and 1.9 m ahead. The arctangent of 1 / 1.9 is about 28
    // degrees, and a negative angle looks up. The straight line to it is about 2.15 m long, so a
    // reach measured from the eyes would fall short.
    Camera::main()->object().setLocalEuler({-28, 0, 0});
    older->DoKnifeShoot();
    EXPECT_TRUE(far.headShots.empty());
    EXPECT_THAT(near.headShots, ElementsAre(true));
}

TEST_F(OlderControllerTest, TakesDamageInFullAndOnlyInPlay)
{
    takeOver(GUNS::M16);
    profile().setDefLevel(50);
    older->object().send(Messages::ApplyDamage, 30);
    // The defence level of 50 does not count here: 30 points take 30 off 100, where the
    // first-person player would lose half as much.
    EXPECT_EQ(profile().blood, 70);
    older->object().send(Messages::ApplyDamage, 80);
    EXPECT_TRUE(OverUI::matchEnded() && !GameR::gameManager->bWin);
    // The 80 points have ended the match, so the health set here must stay at 50.
    profile().setBlood(50);
    older->object().send(Messages::ApplyDamage, 30);
    EXPECT_EQ(profile().blood, 50);
}

TEST_F(OlderControllerTest, RapidFireGoesOnUntilTheModelIdles)
{
    takeOver(GUNS::M16, "v_sfgun");
    EXPECT_FLOAT_EQ(record().shootingInterval, 0.5f * 0.11f);
    const ClipPlayer& clips = *older->gunObject->get<ClipPlayer>();
    older->gunObject->send(Messages::shootFast);
    // Two seconds are four lengths of the 0.5 s clip, so it has to repeat until the idle message
    // stops it.
    seconds(2);
    EXPECT_TRUE(clips.playing("shootfast"));
    older->gunObject->send(Messages::idle);
    seconds(0.4f);
    EXPECT_FALSE(clips.playing("shootfast"));
}

TEST_F(OlderControllerTest, ShotAndGrenadeClipsPlayAtTheirOwnPace)
{
    takeOver(GUNS::M16);
    ClipPlayer& clips = *older->gunObject->get<ClipPlayer>();
    // At speed 4 a clip of 0.5 s is over after 0.125 s. Finding shoot1 and pullpin still playing
    // at 0.4 s shows that the speed was set back to 1.
    for (const char* clip : {"shoot1", "pullpin", "throw"})
        clips.state(clip).speed = 4;
    older->gunObject->send(Messages::shoot1);
    seconds(0.4f);
    EXPECT_TRUE(clips.playing("shoot1"));
    EXPECT_EQ(clips.state("shoot1").speed, 1);
    seconds(1);

    // With the bomb selected the same message starts a throw: first pullpin, then throw.
    profile().curSelectedGun = GUNS::BOMB;
    older->gunObject->send(Messages::shoot1);
    seconds(0.4f);
    EXPECT_TRUE(clips.playing("pullpin"));
    seconds(0.6f);
    EXPECT_TRUE(clips.playing("throw"));
    EXPECT_EQ(clips.state("pullpin").speed, 1);
    EXPECT_EQ(clips.state("throw").speed, 1);
}

TEST_F(OlderControllerTest, TheOlderLookCountsEachDragOnce)
{
    // Without the factor 0.18 one pixel turns the view by about 0.09 / 0.18 = 0.5 degrees.
    constexpr float degreesPerOldPixel = degreesPerPixel / 0.18f;
    Object& view = Object::create("View");
    build([&] { view.add<SmoothMouseLookOld>(); });
    InputFeed::fingerDown(lookFinger, lookPixel);
    runFrame();
    // Twelve slides of 5 pixels make 60, or about 30 degrees. A slide counted in more than one
    // frame would overshoot.
    for (int frame = 0; frame < 12; ++frame) {
        InputFeed::fingerSlide(lookFinger, {5, 0});
        runFrame();
    }
    seconds(1);
    EXPECT_NEAR(view.euler().y, 60 * degreesPerOldPixel, 0.05f);

    SmoothMouseLookOld::smoothMouseLook->setEnabled(false);
    InputFeed::fingerSlide(lookFinger, {16, 0});
    runFrame();
    // The disabled look is now updated by hand. With 0 as its argument the view is at the
    // equivalent of 70 pixels at once, without time to settle.
    SmoothMouseLookOld::smoothMouseLook->UpdateSmoothLook(0);
    EXPECT_NEAR(view.euler().y, 70 * degreesPerOldPixel, 0.05f);
}

/// Frames of 1/120 s, so that a physics step falls in some frames and not in others.
class OlderLookAt120Test : public OlderControllerTest {
protected:
    void runFrame() override { Engine::frame(1.f / 120); }
};

TEST_F(OlderLookAt120Test, EveryFingerOnTheScreenBlendsTheOlderLookOnceAStepByTheFrameTime)
{
    // Counts physics steps from inside the scene, because at this frame rate the number of frames
    // does not give the number of steps.
    struct StepCount : Component {
        void onStep() override { ++steps; }
        int steps = 0;
    };
    constexpr float degreesPerOldPixel = degreesPerPixel / 0.18f, target = 20;
    Object& view = Object::create("View");
    Ref<StepCount> clock;
    build([&] {
        view.add<SmoothMouseLookOld>();
        clock = view.add<StepCount>();
    });
    // The share of the turn still to come after three steps, with one finger on the screen and with two.
    const auto stillToCome = [&](int fingers) {
        const float start = view.euler().y;
        InputFeed::fingerDown(lookFinger, lookPixel);
        if (fingers == 2)
            InputFeed::fingerDown(fireFinger, lookPixel + Vec2(60, 0));
        runFrame();
        InputFeed::fingerSlide(lookFinger, {target / degreesPerOldPixel, 0});
        runFrame();
        const int stepsBefore = clock->steps;
        runUntil([&] { return clock->steps == stepsBefore + 3; }, 1);
        const float share = 1 - deltaAngle(start, view.euler().y) / target;
        InputFeed::fingerUp(lookFinger);
        if (fingers == 2)
            InputFeed::fingerUp(fireFinger);
        seconds(1);
        // The full 20 degrees must be reached with one finger or two, which also leaves the view
        // at rest for the next call.
        EXPECT_NEAR(deltaAngle(start, view.euler().y), target, 0.01f) << fingers << " fingers";
        return share;
    };
    // At the smoothing of a half, each step goes half the way for every 1/60 s of the frame it falls in: a quarter.
    const float oneFinger = stillToCome(1);
    ASSERT_NEAR(oneFinger, 0.75f * 0.75f * 0.75f, 0.005f);
    // Two fingers blend twice a step, so 0.75 to the sixth, 0.18, is left instead of 0.42. The
    // ratio of the logarithms gives the number of blends for each step directly.
    EXPECT_NEAR(std::log(stillToCome(2)) / std::log(oneFinger), 2, 0.01f);
}

TEST_F(OlderControllerTest, TheOlderCrosshairShowsItselfAndRestsUntilItIsDriven)
{
    Ref<ArmROld> crosshair;
    build([&] {
        crosshair = Object::create("Older").add<ArmROld>();
        crosshair->armObj = Object::create("Pieces");
        // The pieces start hidden, so a running piece later shows that the crosshair switched them
        // on.
        crosshair->armObj->setActive(false);
        for (Ref<ScreenTexture>& piece : crosshair->arms)
            piece = crosshair->armObj->addChild("Piece").add<ScreenTexture>();
    });
    const ScreenTexture& left = *crosshair->arms[ArmROld::Left];
    // Half a second of holding the trigger moves nothing. UpdateArm() is what spreads the pieces,
    // the left one by 32 pixels in 55 calls.
    holdTrigger();
    seconds(0.5f);
    EXPECT_TRUE(left.running());
    EXPECT_EQ(left.pixels.x, 0);
    EXPECT_EQ(crosshair->armVec3, Vec2(640, 450));
    for (int frame = 0; frame < 55; ++frame, runFrame())
        crosshair->UpdateArm();
    EXPECT_NEAR(left.pixels.x, -32, 0.1f);
}

} // namespace

} // namespace kf
