/*
 * Plays the touch controls with made-up fingers and checks where the view, the stick and the
 * crosshair end up. The usual path is to put a finger down, run a frame, slide it, run another
 * frame and then read the heading or a widget. Slides are in pixels, so an angle is divided by
 * degreesPerPixel first. The view follows its target with a lag, which is why many checks wait a
 * second or so before they read the final heading.
 */
#include "engine/scene/Time.h"
#include "engine/widgets/ScreenTexture.h"
#include "engine/widgets/Slider.h"
#include "game/core/GamePlayR.h"
#include "game/player/Range.h"
#include "game/player/body/Reticle.h"
#include "game/player/controls/ArmR.h"
#include "game/player/controls/CameraSliderClick.h"
#include "game/player/controls/Joystick.h"
#include "game/player/controls/MoveKw.h"
#include "game/player/controls/MoveR.h"
#include "game/ui/framework/LookSliders.h"
#include "game/ui/match/PauseUI.h"

namespace kf {

namespace {

using ControlsTest = Range;

class AnyFrameRateTest : public Range, public testing::WithParamInterface<int> {
protected:
    // Each frame lasts 1 / GetParam() seconds, so a test here has to count time with realSeconds:
    // 0.3 s is 9 frames at 30 a second and 72 at 240.
    void runFrame() override { Engine::frame(1.f / float(GetParam())); }
    void realSeconds(float duration) { frames(int(duration * float(GetParam()))); }
};

TEST_P(AnyFrameRateTest, ThreeFingersWalkLookAndFireAtOnce)
{
    arm(GUNS::M16);
    steer({0, 1});
    holdTrigger();
    InputFeed::fingerDown(lookFinger, lookPixel);
    runFrame();
    for (int frame = 0; frame < 2 * GetParam(); ++frame) {
        // 500 / GetParam() pixels over 2 * GetParam() frames make 1000 pixels at each rate, which
        // is what the heading is compared with below.
        InputFeed::fingerSlide(lookFinger, {500.f / float(GetParam()), 0});
        runFrame();
    }
    // A shot can only go off on a frame, so the interval between shots is rounded up to whole
    // frames: 2.5 frames count as 3.
    const float framesPerShot = std::ceil(gun().weapon().FRATES * float(GetParam()));
    EXPECT_NEAR(profile().shootCount, float(2 * GetParam()) / framesPerShot, 1);
    // The view still lags when the drag stops, and this gives it time to catch up.
    realSeconds(0.3f);
    EXPECT_NEAR(heading(), 1000 * degreesPerPixel, 0.05f);
    // The stick points forward throughout, so a speed of 4 along x means that the walk has turned
    // with the view; with a tolerance of 0.05 the heading must be within about 9 degrees of 90.
    EXPECT_NEAR(walker().body->velocity().x, 4, 0.05f);
}

TEST_P(AnyFrameRateTest, TheViewGlidesWhileWalkingAndEachFingerBlendsTheTurnByTheFrameTime)
{
    realSeconds(2);
    steer({0, 1});
    realSeconds(1);
    for (int frame = 0; frame < GetParam(); ++frame) {
        const float before = eye().z;
        runFrame();
        // The step of a single frame, scaled up to a second. Checking each frame catches a view
        // that stands still on one and moves twice as far on the next, although its average speed
        // would be right.
        ASSERT_NEAR((eye().z - before) * float(GetParam()), 4, 0.1f);
    }
    InputFeed::fingerDown(lookFinger, lookPixel);
    runFrame();
    InputFeed::fingerSlide(lookFinger, {80 / degreesPerPixel, 0});
    runFrame();
    // Each finger blends the view once a frame, by half the way for every 1/60 s and at most the whole way: in the
    // drag's frame the look's finger after the stick's, and then both.
    const float kept = 1 - std::min(30 / float(GetParam()), 1.f);
    EXPECT_NEAR(80 - heading(), 80 * kept, 0.02f);
    runFrame();
    // Two blends in this frame raise the power from one to three. At 60 frames a second half is
    // kept each time, so 80 degrees of lag become 40 and then 10; at 240 they become 70 and then
    // about 53.6; at 30 nothing is left after the first.
    EXPECT_NEAR(80 - heading(), 80 * kept * kept * kept, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(FramesASecond, AnyFrameRateTest, testing::Values(30, 60, 240));

TEST_F(ControlsTest, TheViewStopsShortOfTheZenithAndSlowsWithTheZoom)
{
    // In degrees: 400 sideways is a whole turn and 40 more, while 200 upwards is stopped at 85, 5
    // short of the zenith.
    lookBy({400, 200});
    EXPECT_NEAR(heading(), 40, 0.1f);
    EXPECT_NEAR(angleBetween(rig().look->object().forward(), Axis::up), 5, 0.1f);
    gun().zoomFOV = 30;
    press("Zoom");
    seconds(1);
    lookBy({40, 0});
    // With the zoom at 30 a drag of 40 adds only 20 to the heading of 40. With time stopped, the
    // same drag below adds nothing.
    EXPECT_NEAR(heading(), 60, 0.1f);
    Time::setScale(0);
    lookBy({40, 0});
    EXPECT_NEAR(heading(), 60, 0.1f);
}

TEST_F(ControlsTest, APitchPastAWholeTurnKeepsWhatIsLeftOfItBeforeItStops)
{
    // Each drag in one frame, and the pitch after it: the remainder by 360 degrees, kept within 85 either way.
    const std::pair<float, float> drags[] = {{400, 40}, {300, 85}, {-500, -55}};
    // The pitch carries over from one drag to the next, so the order of the rows matters: 0 + 400
    // leaves 40, 40 + 300 = 340 is stopped at 85, and 85 - 500 = -415 leaves -55.
    for (const auto& [drag, pitch] : drags) {
        lookBy({0, drag});
        EXPECT_NEAR(90 - angleBetween(rig().look->object().forward(), Axis::up), pitch, 0.1f) << drag;
    }
}

TEST_F(ControlsTest, EveryFingerOnTheScreenHelpsTheViewCatchUp)
{
    // The share of the lag that the view makes up in a frame, at 60 frames a second and the smoothing at a half.
    const std::pair<int, float> caughtUpPerFrame[] = {{1, 0.5f}, {2, 0.75f}, {3, 0.875f}};
    const int restingFingers[] = {7, 8};
    for (const auto& [fingers, share] : caughtUpPerFrame) {
        InputFeed::fingerDown(lookFinger, lookPixel);
        // The extra fingers only rest on the screen and never slide, so they add nothing to the
        // target, only to the speed of catching up.
        for (int rest = 0; rest < fingers - 1; ++rest)
            InputFeed::fingerDown(restingFingers[rest], lookPixel + Vec2(60.f * float(rest + 1), 0));
        runFrame();
        const float target = heading() + 20;
        InputFeed::fingerSlide(lookFinger, {20 / degreesPerPixel, 0});
        runFrame();
        // The lag is taken after the drag's own frame, so the check below compares two
        // neighbouring frames with no new movement in between.
        const float lag = target - heading();
        runFrame();
        EXPECT_NEAR(target - heading(), lag * (1 - share), 0.005f) << fingers << " fingers";
        InputFeed::fingerUp(lookFinger);
        for (int rest = 0; rest < fingers - 1; ++rest)
            InputFeed::fingerUp(restingFingers[rest]);
        // The next round takes its target from the current heading, which is right only once no
        // lag is left.
        seconds(1.5f);
        EXPECT_NEAR(heading(), target, 0.01f);
    }
}

TEST_F(ControlsTest, ASecondFingerInTheZoneMovesTheStickAndItsLiftReleasesIt)
{
    const MoveR& move = *GamePlayR::move;
    const Vec2 secondPixel = stickPixel + Vec2(-120, 50);
    steer({0, 1});
    // While the zoom slider is held, no finger in the zone touches the stick.
    CameraSliderClick::bClickCameraSlider = true;
    InputFeed::fingerDown(9, secondPixel);
    frames(2);
    InputFeed::fingerUp(9);
    frames(2);
    CameraSliderClick::bClickCameraSlider = false;
    // The stick stays under the first finger and fully forward, as steer left it.
    EXPECT_LT(glm::distance(move.joyStickBg->pixels.centre(), stickPixel), 0.01f);
    EXPECT_NEAR(move.leftJoystick->position.y, 1, 0.001f);

    InputFeed::fingerDown(9, secondPixel);
    frames(2);
    EXPECT_LT(glm::distance(move.joyStickBg->pixels.centre(), secondPixel), 0.01f);
    InputFeed::fingerUp(9);
    frames(2);
    // The finger that steer put down has not been lifted; the lift of the second one alone hides
    // the stick and centres it.
    EXPECT_FALSE(move.joyStickBg->object().activeSelf());
    EXPECT_FALSE(move.leftJoystick->IsFingerDown());
    EXPECT_EQ(move.leftJoystick->position, Vec2(0));
    EXPECT_NEAR(heading(), 0, 0.001f);
}

TEST_F(ControlsTest, TheSticksFingerTurnsTheViewOnlyPastTheEdge)
{
    steer({0, 1});
    const Vec2 pastTheEdge{900, stickPixel.y};
    const float strayed = pastTheEdge.x - stickPixel.x;
    InputFeed::fingerMove(stickFinger, pastTheEdge);
    seconds(0.5f);
    EXPECT_TRUE(GamePlayR::move->bRight());
    // The turn covers the whole way from the stick's centre to the finger, not just the part
    // beyond the edge.
    EXPECT_NEAR(heading(), strayed * degreesPerPixel, 0.05f);
    letGo();
    EXPECT_EQ(GamePlayR::move->leftJoystick->position, Vec2(0));
}

TEST_F(ControlsTest, ThePausesSmoothingWaitsForTheNextMatchButItsSensitivityActsAtOnce)
{
    // Degrees turned in the frame of a drag that asks for `degrees` at the default sensitivity, and in all.
    const auto turnBy = [&](float degrees) {
        InputFeed::fingerDown(lookFinger, lookPixel);
        runFrame();
        const float before = heading();
        InputFeed::fingerSlide(lookFinger, {degrees / degreesPerPixel, 0});
        runFrame();
        const float atOnce = heading() - before;
        InputFeed::fingerUp(lookFinger);
        seconds(1.5f);
        return std::pair(atOnce, heading() - before);
    };
    tap("Pause");
    PauseUI::pauseUIScript->sensitivity->setValue(LookSliders::toSlider(1));
    PauseUI::pauseUIScript->smoothSpeedSlider->setValue(LookSliders::toSlider(1));
    tap("Resume");
    // Twice the sensitivity turns twice as far; the smoothing of a half still leaves half the way for later.
    const auto [atOnce, inAll] = turnBy(10);
    // At twice the sensitivity a drag for 10 degrees turns 20 in all, and the old smoothing of a
    // half gives 10 of them in the first frame.
    EXPECT_NEAR(atOnce, 10, 0.01f);
    EXPECT_NEAR(inAll, 20, 0.01f);

    enterMatch(GameMode::MixedMode);
    rig().look->originalRotation = Quat(1, 0, 0, 0);
    seconds(1);
    const auto [nextAtOnce, nextInAll] = turnBy(10);
    // The new match takes up the smoothing of 1 set in the pause, so all 20 degrees come in the
    // first frame.
    EXPECT_NEAR(nextAtOnce, 20, 0.01f);
    EXPECT_NEAR(nextInAll, 20, 0.01f);
}

TEST_F(ControlsTest, TheCrosshairIsCentredAndSpreadsWhileFiring)
{
    const auto& pieces = GamePlayR::arm->arms;
    // Offsets are measured from the middle of the screen, so those of two opposite pieces cancel
    // out when the crosshair is centred.
    const auto offset = [&](int piece) { return pieces[piece]->pixels.centre() - Vec2(640, 360); };
    EXPECT_LT(glm::length(offset(ArmR::Left) + offset(ArmR::Right)), 0.01f);
    EXPECT_LT(glm::length(offset(ArmR::Upper) + offset(ArmR::Lower)), 0.01f);
    const float rest = offset(ArmR::Right).x;
    holdTrigger();
    seconds(0.95f);
    // The upper piece's height is compared with the right piece's distance at rest, so the cross
    // has to be as tall as it is wide.
    EXPECT_NEAR(offset(ArmR::Upper).y, rest + ArmR::lSize, 0.1f);
    releaseTrigger();
    seconds(1);
    EXPECT_NEAR(offset(ArmR::Upper).y, rest, 0.1f);
}

TEST_F(ControlsTest, OnlyTheDotMakesWayForTheSightsAndAReload)
{
    const auto& pieces = GamePlayR::arm->arms;
    const ScreenTexture& dot = *walker().object().get<Reticle>()->CrosshairGuiObjInstance;
    const auto piecesShown = [&] {
        return std::ranges::all_of(pieces, [](const auto& piece) { return piece->running(); });
    };
    const float rest = pieces[ArmR::Right]->pixels.x;
    pullTrigger();
    press("Zoom");
    seconds(0.5f);
    EXPECT_FALSE(dot.running());
    EXPECT_TRUE(piecesShown());
    holdTrigger();
    seconds(0.5f);
    // The pieces spread by the same lSize while aiming as they do from the hip.
    EXPECT_NEAR(pieces[ArmR::Right]->pixels.x, rest + ArmR::lSize, 0.05f * ArmR::lSize);
    releaseTrigger();
    press("Zoom");
    // The dot comes back with a delay: it is still hidden 0.15 s after the sights are left and
    // shown by 0.3 s.
    seconds(0.15f);
    EXPECT_FALSE(dot.running());
    seconds(0.15f);
    EXPECT_TRUE(dot.running());
    press("ReloadBtn");
    seconds(0.5f);
    EXPECT_FALSE(dot.running());
    EXPECT_TRUE(piecesShown());
    // Half a second of the reload has already passed, so this wait ends well after it.
    seconds(gun().magazine.reloadTime);
    EXPECT_TRUE(dot.running());
    EXPECT_NEAR(pieces[ArmR::Right]->pixels.x, rest, 0.05f);
}

TEST_F(ControlsTest, ThePlainLookStepIgnoresRecoil)
{
    SmoothMouseLook& look = *rig().look;
    look.setEnabled(false);
    look.recoilY = 5;
    InputFeed::fingerDown(lookFinger, lookPixel);
    runFrame();
    InputFeed::fingerSlide(lookFinger, {0, 10 / degreesPerPixel});
    runFrame();
    // The step is called by hand on the disabled component. The drag alone accounts for 10
    // degrees, so any share of the recoil of 5 would show in inputY.
    look.UpdateSmoothMouseLook();
    EXPECT_NEAR(look.inputY, 10, 0.01f);
}

TEST_F(ControlsTest, ATouchPadMeasuresFromWhereTheFingerLandedAndCountsTaps)
{
    Ref<Joystick> pad;
    build([&] {
        pad = Object::create("Pad").add<Joystick>();
        pad->touchPad = true;
        pad->gui = pad->object().add<ScreenTexture>();
        pad->gui->spriteName = "blank";
        pad->gui->pixels = {600, 300, 200, 200};
    });
    for (int tap = 1; tap <= 2; ++tap) {
        InputFeed::fingerDown(lookFinger, {650, 400});
        runFrame();
        InputFeed::fingerMove(lookFinger, {700, 100});
        runFrame();
        // The finger moved by (50, -300) and half the pad is 100, which gives 0.5 and -3, the
        // latter held at -1. Measured from the pad's centre at (700, 400), x would be 0 instead.
        EXPECT_EQ(pad->position, Vec2(0.5f, -1));
        EXPECT_EQ(pad->tapCount, tap);
        InputFeed::fingerUp(lookFinger);
        frames(2);
        EXPECT_EQ(pad->position, Vec2(0));
    }
    pad->Disable();
    InputFeed::fingerDown(lookFinger, {650, 400});
    runFrame();
    EXPECT_FALSE(pad->IsFingerDown());
}

TEST_F(ControlsTest, TheDragHolderKeepsTheLastMovementUntilTheDragEnds)
{
    Object& surface = Object::create("Surface");
    build([&] { surface.add<MoveKw>(); });
    const auto kept = [] { return Vec2(MoveKw::Instance->lookX, MoveKw::Instance->lookY); };
    // The drag is sent straight to the surface, without a finger. The result is read through the
    // static Instance, so that has to be the component built here.
    surface.send(WidgetEvents::Drag, {3, -4});
    EXPECT_EQ(kept(), Vec2(3, -4));
    surface.send(WidgetEvents::DragEnd);
    EXPECT_EQ(kept(), Vec2(0));
}

} // namespace

} // namespace kf
