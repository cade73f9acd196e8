/*
 * Moves the player by stick and buttons over ground, stairs, ladders, water and platforms, and
 * compares feet, eyes, speed and health with worked numbers. A test first adds its scenery or
 * zones, then steers and lets game time pass, since positions and speeds change only as frames
 * run. The tests on MatchStartTest look at the first moments of a real match, and the others use
 * the range. The stick and a crouch last until they are changed, so the order of steps within a
 * test matters.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "engine/widgets/ScreenTexture.h"
#include "game/core/Layers.h"
#include "game/player/Range.h"
#include "game/player/body/ScreenFade.h"
#include "game/player/movement/Ladder.h"
#include "game/player/movement/WaterZone.h"
#include "game/player/weapons/Ironsights.h"

namespace kf {

namespace {

using MovementTest = Range;

// Moves its object by setting the position each frame. It stands still until velocity is set, so
// it can be added first and given its speed afterwards.
struct Slide : Component {
    Vec3 velocity{0};
    void onFrame() override { object().setPosition(object().position() + velocity * Time::delta()); }
};

/// The first moments of a match, on the ground where it puts the player.
class MatchStartTest : public Range {
protected:
    // Leaves out the set-up of Range, so that each test begins with the opening frames of the
    // match.
    void SetUp() override { enterMatch(GameMode::MixedMode); }
};

TEST_F(MatchStartTest, TheGunDipsOnTheFirstFrameOnTheGround)
{
    // Half of a dip of 0.35 s at 20 a second, on the pose's scale of 1/96.
    constexpr float deepest = -20 * 0.35f / 2 / 96;
    const Ironsights& sights = *rig().sights;
    float lowest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        runFrame();
        // The dip is over within the loop, so its lowest point has to be caught on the way. It is
        // about -0.036, and the tolerance of a tenth allows for looking only once a frame.
        lowest = std::min(lowest, sights.jumpAmt);
    }
    EXPECT_NEAR(lowest, deepest, 0.1f * -deepest);
    seconds(0.5f);
    EXPECT_EQ(sights.jumpAmt, 0);
}

TEST_F(MatchStartTest, TheScreenClearsOverHalfASecondOfGameTime)
{
    const Object& fade = rig().player->levelLoadFade->object();
    const auto darkness = [&] { return fade.get<ScreenTexture>()->color.a; };
    Time::setScale(0);
    seconds(1);
    EXPECT_GT(darkness(), 0.9f) << "a clock stopped at once holds the screen dark";
    Time::setScale(1);
    seconds(0.25f);
    // The darkness falls from 1 to 0 in 0.5 s, so half is left after 0.25 s. Another 0.3 s passes
    // the end, and the fade's object is then inactive.
    EXPECT_NEAR(darkness(), 0.5f, 0.1f);
    seconds(0.3f);
    EXPECT_FALSE(fade.active());
}

TEST_F(MatchStartTest, TheBodyStartsShortAndRisesToStandingHeightAfterHalfASecond)
{
    constexpr float settled = 0.5f, growth = 2.25f, standing = 2.2f, eyes = standing * 0.42f;
    const CapsuleCollider& capsule = *walker().capsule;
    ASSERT_TRUE(runUntil([] { return Time::sinceSceneLoad() >= settled - 0.05f; }));
    EXPECT_EQ(std::pair(capsule.height(), capsule.radius()), std::pair(2.f, 0.5f));
    EXPECT_EQ(walker().stance.midPos, 0.9f);
    const Vec3 feetBefore = feet(), eyeBefore = eye();

    ASSERT_TRUE(runUntil([] { return Time::sinceSceneLoad() >= settled + 0.05f; }));
    // 0.05 s of growth at 2.25 a second gives about 2.11; the tolerance is a little more than one
    // frame's growth. The full 2.2 is reached in about 0.09 s.
    EXPECT_NEAR(capsule.height(), 2 + growth * 0.05f, growth * 0.02f);
    seconds(1);
    // Compared exactly, so the growth has to stop on the final values and not just near them.
    EXPECT_EQ(std::pair(capsule.height(), walker().stance.midPos), std::pair(standing, eyes));
    // The capsule grows both ways from its middle, so the body must rise by half the growth or the
    // feet would sink into the ground.
    EXPECT_NEAR(feet().y, feetBefore.y, 0.005f);
    // Half the body's growth and the eyes' own rise; the breathing bob moves the view by 0.015 either way.
    EXPECT_NEAR(eye().y - eyeBefore.y, (standing - 2) / 2 + eyes - 0.9f, 0.03f);
}

TEST_F(MovementTest, SpeedsFollowTheStickAndTheirSharesMultiply)
{
    struct Case {
        Vec2 stick;
        bool crouched;
        Vec2 velocity;
    };
    // Full speed is 4. Backwards takes 0.6 of it, sideways 0.8, and a diagonal splits it into 4 /
    // 1.414 = 2.83 each way. Crouching takes 0.55 of the backward 2.4, which is 1.32. The crouched
    // case comes last because the crouch would stay on for later ones.
    for (const Case& each : {Case{{0, 1}, false, {0, 4}},
                             {{0, -1}, false, {0, -2.4f}},
                             {{1, 0}, false, {3.2f, 0}},
                             {{-1, 1}, false, {-2.83f, 2.83f}},
                             {{0, -1}, true, {0, -1.32f}}}) {
        if (each.crouched)
            press("Crouch");
        steer(each.stick);
        seconds(1);
        // The first second is for reaching full speed; the distance covered in the next one is
        // then the speed itself.
        const Vec3 before = feet();
        seconds(1);
        EXPECT_NEAR(feet().x - before.x, each.velocity.x, 0.03f);
        EXPECT_NEAR(feet().z - before.z, each.velocity.y, 0.03f);
    }
}

TEST_F(MovementTest, WalksUpARampAndStandsStillOnIt)
{
    // Rises 6 over a length of 10, about 31 degrees, which the player can both climb and stand on
    // without sliding.
    addScenery(Ground().sheet({-3, 0, 2}, {0, 6, 10}, {6, 0, 0}));
    steer({0, 1});
    seconds(2);
    letGo();
    seconds(1);
    const Vec3 rest = feet();
    EXPECT_GT(rest.y, 2.5f);
    seconds(3);
    EXPECT_LT(glm::distance(feet(), rest), 0.01f);
}

TEST_F(MovementTest, ClimbsStairsButNotASteepSlope)
{
    Ground ground;
    for (float step = 0; step < 10; ++step)
        ground.block({-3, 0, 2 + 0.3f * step}, {6, 0.18f * (step + 1), 6});
    // The ten steps of 0.18 lead to a landing at 1.8. The slope behind it rises 12 over 8, about
    // 56 degrees, and has to stop the player at its foot although five seconds of walking would
    // reach far beyond.
    addScenery(ground.sheet({-3, 1.8f, 8}, {0, 12, 8}, {6, 0, 0}));
    steer({0, 1});
    seconds(5);
    EXPECT_GT(feet().z, 7);
    EXPECT_NEAR(feet().y, 1.8f, 0.5f);
}

TEST_F(MovementTest, WalksOnAndOffABodyLyingOnTheGround)
{
    // The dead keep their hit boxes, and standing on one is standing on the ground.
    for (const float along : {0.f, 2.f})
        addBox({0, 0.15f, along}, {1.8f, 0.3f, 0.6f}, Layers::HitBox).setTag(Tags::GangsterBody);
    standAt({0, 0.3f, 0});
    seconds(1);
    EXPECT_NEAR(feet().y, 0.3f, 0.05f);
    steer({0, 1});
    seconds(3);
    // The walk leads down from the first body, over the second and back to the floor, so neither
    // may hold the player up.
    EXPECT_GT(feet().z, 5);
    EXPECT_NEAR(feet().y, 0, 0.05f);
}

TEST_F(MovementTest, BacksAwayFromAWall)
{
    addScenery(Ground().block({-3, 0, 2}, {6, 3, 1}));
    steer({0, 1});
    seconds(1);
    // The wall begins at 2 and the body's radius is 0.5; the tolerance covers anything from
    // touching it to a small gap.
    EXPECT_NEAR(feet().z, 1.4f, 0.11f);
    steer({0, -1});
    seconds(1);
    EXPECT_LT(feet().z, -0.5f);
}

TEST_F(MovementTest, JumpsOnlyWhenRestedAndNotAiming)
{
    const auto jumpHeight = [&] {
        press("Jump");
        // Gives the player time to leave the ground; otherwise the loop below could see grounded
        // at once and report no height.
        frames(5);
        float height = 0;
        runUntil([&] {
            height = std::max(height, feet().y);
            return walker().grounded;
        });
        return height;
    };
    EXPECT_NEAR(jumpHeight(), 1.8f, 0.12f);
    // Six frames after landing are too short a rest, so the second jump fails; half a second more
    // is enough for the third.
    frames(6);
    EXPECT_LT(jumpHeight(), 0.1f);
    seconds(0.5f);
    EXPECT_GT(jumpHeight(), 1);
    press("Zoom");
    seconds(0.5f);
    EXPECT_LT(jumpHeight(), 0.1f);
}

TEST_F(MovementTest, CrouchesUnderABeamAndCannotStandThere)
{
    // The sheet covers the beam's underside. Its edges are in the order whose cross product points
    // down, while that of the ramp's edges points up.
    addScenery(Ground().block({-3, 1.5f, 2}, {6, 1, 3}).sheet({-3, 1.5f, 2}, {6, 0, 0}, {0, 0, 3}));
    press("Crouch");
    steer({0, 1});
    ASSERT_TRUE(runUntil([&] { return feet().z > 3.5f; }));
    press("Crouch");
    frames(3);
    // The request to stand is refused under the beam and not kept for later: once in the open, the
    // player stays crouched until the button is pressed again.
    EXPECT_TRUE(walker().stance.crouched);
    ASSERT_TRUE(runUntil([&] { return feet().z > 6; }));
    letGo();
    press("Crouch");
    seconds(1);
    // Half the standing height of 2.2 plus the eyes' 0.924 above the body's middle.
    EXPECT_NEAR(eye().y, 2.02f, 0.03f);
}

TEST_F(MovementTest, OnlyALongFallHurts)
{
    // The harmless fall has to come first, since the second expects to start from a health of 100.
    for (const auto& [height, health] : {std::pair{5.f, 100.f}, {6.f, 88.f}}) {
        standAt({0, height, 0});
        seconds(2);
        EXPECT_NEAR(profile().blood, health, 0.3f);
    }
}

TEST_F(MovementTest, ClimbsALadderWithTheGunLowered)
{
    addScenery(Ground().block({-3, 0, 2}, {6, 5, 20}));
    addZone({0, 2.5f, 1.85f}, {1, 5, 0.3f}).add<Ladder>();
    // The climb follows the view, so the player looks up before walking into the ladder.
    lookBy({0, 30});
    steer({0, 1});
    ASSERT_TRUE(runUntil([&] { return feet().y > 1; }));
    pullTrigger();
    EXPECT_EQ(profile().shootCount, 0);
    seconds(3);
    EXPECT_NEAR(feet().y, 5, 0.05f);
    EXPECT_GT(feet().z, 3);
    pullTrigger();
    EXPECT_EQ(profile().shootCount, 1);
}

TEST_F(MovementTest, OnALadderTheStickForwardOrBackClimbsAlongTheViewAndAStillOneTakesJumpAndCrouch)
{
    addZone({0, 5, 0}, {20, 10, 20}).add<Ladder>();
    walker().climbSpeed = 4;
    lookBy({0, 30});
    struct Case {
        float stick;
        const char* request;
        float verticalSpeed;
    };
    // Along the view: twice 4 x 30 / 48 + 1. Jump and crouch: 0.75 x 4.
    for (const Case& each :
         {Case{1, nullptr, 7}, {-1, nullptr, 7}, {-1, "Jump", 7}, {0, "Jump", 3}, {0, "Crouch", -3}, {0, nullptr, 0}}) {
        // Each case starts again at a height of 4, inside the zone from 0 to 10; at 7 a second the
        // player would soon leave it.
        standAt({0, 4, 0});
        if (each.stick != 0)
            steer({0, each.stick});
        else
            letGo();
        frames(3);
        if (each.request) {
            press(each.request);
            // The speed is read only after the game has cleared both requests, so that the press
            // has had its effect.
            ASSERT_TRUE(runUntil([] { return !PlayUI::playUIScript->bJump && !PlayUI::playUIScript->bCrouch; }));
        }
        EXPECT_NEAR(walker().body->velocity().y, each.verticalSpeed, 0.15f) << each.stick << " " << each.request;
    }
}

TEST_F(MovementTest, InWaterTheStickForwardOrBackSwimsAlongTheViewAndASteepLookDownDivesFromTheSurface)
{
    constexpr float surface = 30;
    addZone({0, surface / 2, 0}, {60, surface, 60}).add<WaterZone>();
    walker().water.swimSpeed = 4;
    struct Case {
        float pitch;
        float stick;
        float below;
        float verticalSpeed;
    };
    // Below the surface: 4 x pitch / 48 + 1, and the slow sinking of 0.2. At the surface, 0.6 m deep, nothing
    // sinks: 1 - 4 x |pitch| / 48 when looking down more than 55 degrees, else 0.
    for (const Case& each :
         {Case{30, 1, 10, 3.3f}, {30, -1, 10, 3.3f}, {30, 0, 10, -0.2f}, {-72, 1, 0.6f, -5}, {-40, 1, 0.6f, 0}}) {
        letGo();
        // 1.1 is half the standing height, so the depth is counted to the middle of the body.
        standAt({0, surface - each.below - 1.1f, 0});
        // lookBy turns by an amount, so the pitch left from the case before is subtracted to
        // arrive at the one wanted.
        lookBy({0, each.pitch - rig().look->inputY});
        ASSERT_TRUE(walker().water.swimming);
        ASSERT_EQ(walker().water.belowWater, each.below > 1);
        if (each.stick != 0)
            steer({0, each.stick});
        // At the surface, the first stroke counts: the next may be below it.
        if (each.below > 1)
            seconds(0.5f);
        else
            runUntil([] { return std::abs(walker().body->velocity().y) > 0.5f; }, 0.1f);
        EXPECT_NEAR(walker().body->velocity().y, each.verticalSpeed, 0.15f) << each.pitch << " " << each.stick;
    }
}

TEST_F(MovementTest, PlungesUnhurtDrownsSlowlyAndSwimsOut)
{
    addZone({0, 4, 0}, {60, 8, 60}).add<WaterZone>();
    addScenery(Ground().block({-30, 0, 12}, {60, 7.5f, 30}));
    // The surface is at 8, so this is a fall of 8 through the air, more than the 6 that hurt on
    // land.
    standAt({0, 16, 0});
    ASSERT_TRUE(runUntil([&] { return walker().water.holdingBreath; }));
    // Nothing is lost for the first 14.5 s of held breath, and 14 points are gone by 17.5 s.
    seconds(14.5f);
    EXPECT_EQ(profile().blood, 100);
    seconds(3);
    EXPECT_EQ(profile().blood, 86);

    lookBy({0, 45});
    steer({0, 1});
    ASSERT_TRUE(runUntil([&] { return feet().z > 11; }));
    seconds(1);
    // The swimmer comes up at the bank with the eyes just above the surface at 8; the jump then
    // lands on the bank at 7.5.
    EXPECT_NEAR(eye().y, 8.2f, 0.2f);
    press("Jump");
    seconds(1.5f);
    EXPECT_NEAR(feet().y, 7.5f, 0.05f);
}

TEST_F(MovementTest, RidesAPlatformUntilSteppingOff)
{
    Object& platform = addBox({0, 0.5f, 5}, {4, 1, 4}, Layers::MovingPlatform);
    standAt({0, 1, 5});
    seconds(0.5f);
    platform.add<Slide>().velocity = {2, 0.5f, 0};
    seconds(2);
    // Two seconds at (2, 0.5, 0) carry the player by (4, 1, 0) from the platform's top at (0, 1,
    // 5).
    EXPECT_LT(glm::distance(feet(), Vec3(4, 2, 5)), 0.1f);
    steer({0, 1});
    seconds(2);
    // A parent left behind would go on carrying the player along with the platform.
    EXPECT_FALSE(walker().object().parent());
    EXPECT_NEAR(feet().y, 0, 0.05f);
}

TEST_F(MovementTest, SprintKeyRunsUntilOutOfBreathAndBlocksFire)
{
    rig().player->keys.sprint = Key::LeftShift;
    steer({0, 1});
    InputFeed::key(Key::LeftShift, true);
    seconds(2);
    pullTrigger();
    EXPECT_NEAR(walker().body->velocity().z, 9, 0.05f);
    EXPECT_EQ(profile().shootCount, 0);
    seconds(4);
    pullTrigger();
    // The key is still held, but after six seconds the breath is gone: the speed drops from 9 to
    // the walking 4 and the gun fires again, pointing where the camera looks.
    EXPECT_NEAR(walker().body->velocity().z, 4, 0.05f);
    EXPECT_EQ(profile().shootCount, 1);
    EXPECT_LT(angleBetween(gun().object().forward(), rig().camera->forward()), 0.1f);
}

} // namespace

} // namespace kf
