/*
 * Sends the real player over ladders, a lift and out of water, steering him by touch as a user
 * would. A test enters a map, puts the player down with stand, walks him with walkUntil and judges
 * by the position of his feet or the state of the water and fog. The walker is looked up again on
 * each entry, because a new match brings a new player.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Light.h"
#include "game/core/Clearing.h"
#include "game/core/Tags.h"
#include "game/enemies/modes/GangsterManagerS.h"
#include "game/player/camera/SmoothMouseLook.h"
#include "game/player/decoration/MovingPlatform.h"
#include "game/player/movement/FPSRigidBodyWalker.h"
#include "game/player/movement/Ladder.h"
#include "support/GameTest.h"

#include <fmt/core.h>

namespace kf {
namespace {

constexpr float CentreAboveFloor = 1.15f;

/// The real player in the real maps, with no enemies about.
class MapTraversalTest : public GameTest {
protected:
    void enter(int map)
    {
        // A spot on the ground where the player may walk. The first map has none but in hostage rescue, whose gunmen
        // are sent away.
        const int walkingLevel[] = {1, 2, 1, 3};
        // The table covers maps 1 to 4 only.
        GangsterManagerS::curSelectLevel = walkingLevel[map - 1];
        enterMatch(map == 1 ? GameMode::HostageRescue : GameMode::MixedMode, map);
        seconds(1);
        // The second before this lets the match set itself up, so that gunmen who appear at its
        // start are caught as well.
        destroyTagged({Tags::Gangsters});
        walker = Object::findWithTag(Tags::Player)->get<FPSRigidBodyWalker>();
    }

    void stand(Vec3 floor, float yaw = 0, float lookingUp = 0)
    {
        SmoothMouseLook& look = *SmoothMouseLook::smoothMouseLook;
        // The look keeps its own running angle, so it is changed by the shortest difference from
        // the present heading rather than set to the yaw.
        look.rotationX += deltaAngle(look.object().euler().y, yaw);
        look.rotationY = lookingUp;
        walker->object().setPosition(floor + Axis::up * CentreAboveFloor);
        // Without this the speed of an earlier fall or walk would carry him away from the new
        // place.
        walker->body->setVelocity(Vec3(0));
        seconds(1);
    }

    bool walkUntil(const std::function<bool()>& arrived)
    {
        game->answer("touch 1 down 200 200");
        game->answer("touch 1 move 200 400");
        // The answer is kept rather than returned at once, because the finger must be lifted even
        // if he never arrives; otherwise he would walk on into the next step.
        const bool didArrive = runUntil(arrived, 8);
        game->answer("touch 1 up 200 400");
        seconds(0.6f);
        return didArrive;
    }

    Vec3 feet() const { return walker->object().position() - Axis::up * CentreAboveFloor; }

    Ref<FPSRigidBodyWalker> walker;
};

TEST_F(MapTraversalTest, EveryLadderLeadsToTheFloorAboveIt)
{
    for (int map = 1; map <= 4; ++map) {
        enter(map);
        for (const Ref<Ladder>& ladder : Object::findAll<Ladder>()) {
            const Object& zone = ladder->object();
            SCOPED_TRACE(fmt::format("map {}, x {}, z {}", map, zone.position().x, zone.position().z));
            const Vec3 halfHeight = Axis::up * zone.get<BoxCollider>()->size.y / 2.f;
            // He starts at the foot of the ladder, 1.2 in front of it, facing it and looking up.
            // For a zone 4 high that is 2 below its centre, and he should end about 2 above it.
            stand(zone.position() - halfHeight - zone.forward() * 1.2f, zone.euler().y, 20);
            EXPECT_TRUE(walkUntil([&] { return glm::dot(feet() - zone.position(), zone.forward()) > 1.1f; }));
            EXPECT_NEAR(feet().y, (zone.position() + halfHeight).y, 0.5f);
        }
    }
}

TEST_F(MapTraversalTest, TheDungeonLiftCarriesThePlayerToTheGallery)
{
    enter(3);
    const Object& lift = Object::findAll<MovingPlatform>().at(0)->object();
    stand(lift.position(), -90);
    ASSERT_TRUE(runUntil([&] { return feet().y > 3.7f; }));
    EXPECT_TRUE(walkUntil([&] { return horizontalDistance(feet(), lift.position()) > 2.5f; }));
    // The lift goes down again after its rest. Being still above 3.5 after five seconds shows that
    // he stands on the gallery and no longer on the lift.
    seconds(5);
    EXPECT_GT(feet().y, 3.5f);
}

TEST_F(MapTraversalTest, WhoeverFallsIntoWaterCanLeaveItByTheSteps)
{
    enter(1);
    stand({17.6f, -2, -25.1f}, -90);
    // Makes sure that he really is in the water; otherwise the way out would prove nothing.
    EXPECT_TRUE(walker->water.swimming);
    EXPECT_TRUE(walkUntil([&] { return feet().y > -0.15f; }));

    enter(3);
    stand({8, -0.75f, 3.9f});
    EXPECT_TRUE(walker->water.inWater);
    EXPECT_TRUE(walkUntil([&] { return feet().z > 7; }));
}

TEST_F(MapTraversalTest, TheViewIsMurkyOnlyUnderWater)
{
    enter(1);
    const Atmosphere& atmosphere = Environment::current()->atmosphere;
    // The atmosphere is a reference that follows the change, so the clear value is copied before
    // he dives.
    const float clearView = atmosphere.fogEnd;
    stand({25, -4.4f, -40});
    EXPECT_LT(atmosphere.fogEnd, 30);
    stand({0, 0, -20});
    // Leaving the water must restore the very same value, not just a similar one.
    EXPECT_EQ(atmosphere.fogEnd, clearView);
}

} // namespace
} // namespace kf
