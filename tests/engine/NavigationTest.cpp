/*
 * Builds a nav mesh from a small yard and lets agents find their way on it: round a wall, towards
 * an unreachable height, past one another and in a crowd. The fixture creates the surface, which
 * path queries and agents then use without being handed it; spawn sets the position before adding
 * the agent, so the agent starts where it is meant to. Tests give destinations, run frames and
 * check positions, speeds and path lengths.
 */
#include "engine/navigation/Navigation.h"

#include "engine/assets/Files.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navmesh/NavMeshBuilder.h"
#include "engine/scene/Object.h"
#include "support/EngineTest.h"
#include "support/Ground.h"

namespace kf {
namespace {

/// A yard with a wall across its middle, from x = -6 to 6, and a perch 4 m up that nothing leads to.
class NavigationTest : public EngineTest {
protected:
    // The block's top is at y = 4 and this point hangs 1 m above its middle.
    static constexpr Vec3 Perch{12, 5, 12};

    NavigationTest()
    {
        Ground yard;
        yard.floor(Vec3(0), 40).block({-6, 0, -0.3f}, {12, 3, 0.6f}).block({10, 0, 10}, Vec3(4));
        data = buildNavMesh(yard.points(), yard.indices);
        surface = Object::create("Yard").add<NavMeshSurface>(data);
    }

    static NavAgent& spawn(Vec3 position)
    {
        Object& object = Object::create("Agent");
        object.setPosition(position);
        return object.add<NavAgent>();
    }

    // Height is left out, since the object and the point on the mesh need not agree in y.
    static bool arrived(const NavAgent& agent)
    {
        return horizontalDistance(agent.object().position(), agent.destination()) < 0.05f;
    }

    Bytes data;
    Ref<NavMeshSurface> surface;
};

TEST_F(NavigationTest, AnAgentWalksAroundAWallAtItsSpeedAndStops)
{
    NavAgent& agent = spawn({1, 1.5f, -5});
    agent.speed = 2;
    // Before any order the destination is the agent's own place, brought down from 1.5 m onto the
    // mesh.
    EXPECT_LT(glm::distance(agent.destination(), Vec3(1, 0, -5)), 0.1f);
    agent.setDestination({1, 1.1f, 5});
    EXPECT_LT(glm::distance(agent.destination(), Vec3(1, 0, 5)), 0.1f);
    const float way = agent.remainingDistance();
    // Straight across would be 10 m. Round the wall's end at x = 6 it is two legs of about 6.9 m
    // and some 1.5 m past the end.
    EXPECT_NEAR(way, 15.3f, 0.6f);

    seconds(1);
    EXPECT_NEAR(glm::length(agent.velocity()), 2, 0.01f);
    EXPECT_LT(angleBetween(agent.object().forward(), agent.velocity()), 1);
    ASSERT_TRUE(runUntil([&] { return arrived(agent); }));
    // Expects the clock to have started with the test, so the second already run counts: 15.3 m at
    // 2 m/s take about 7.7 s.
    EXPECT_NEAR(Time::now(), way / 2, 0.4f);
    seconds(1);
    EXPECT_TRUE(arrived(agent));
    EXPECT_LT(glm::length(agent.velocity()), 0.01f);
}

TEST_F(NavigationTest, ChasingAnUnreachablePerchEndsAtItsFoot)
{
    NavAgent& agent = spawn({0, 0, -8});
    for (int i = 0; i < 600; ++i) {
        // The goal shifts a little in each frame, so the agent gets 600 new orders and must still
        // make headway between them.
        agent.setDestination(Perch + Vec3(std::sin(i * 0.1f) * 0.3f, 0, -1));
        ASSERT_LT(agent.destination().y, 0.2f);
        frames(1);
    }
    // The block's face is at z = 10, and the agent stops about half a metre before it.
    EXPECT_LT(glm::distance(agent.object().position(), Vec3(12, 0, 9.5f)), 0.7f);
    EXPECT_LT(Navigation::findPath({0, 0, -8}, Perch).back().y, 0.2f);
    // The nearest point ignores whether it can be reached and so lies on top of the block, while
    // the path above ends on the ground.
    EXPECT_NEAR(Navigation::nearestPoint(Perch).value().y, 4, 0.15f);
    // The yard reaches 20 m from its middle, so this point is 10 m off the mesh and has neither a
    // nearest point nor a path.
    EXPECT_FALSE(Navigation::nearestPoint({30, 0, 0}));
    EXPECT_TRUE(Navigation::findPath({30, 0, 0}, Perch).empty());
}

TEST_F(NavigationTest, AHaltHoldsUntilResumeAndNoAngularSpeedLeavesTheRotation)
{
    NavAgent& agent = spawn({-10, 0, -10});
    agent.angularSpeed = 0;
    agent.setDestination({10, 0, -10});
    seconds(1);
    agent.halt();
    const Vec3 held = agent.object().position();
    // An order given during a halt is kept and shown as the destination, but moves nothing until
    // resume.
    agent.setDestination({-15, 0, -10});
    seconds(1);
    EXPECT_EQ(agent.object().position(), held);
    EXPECT_NEAR(agent.destination().x, -15, 0.01f);

    agent.resume();
    EXPECT_TRUE(runUntil([&] { return arrived(agent); }));
    EXPECT_EQ(agent.object().forward(), Axis::forward);
}

TEST_F(NavigationTest, AgentsPassEachOtherAndNeverShoveAHaltedOne)
{
    // East and west walk towards each other on one line, with the guard standing on it at x = 4.
    NavAgent &east = spawn({-8, 0, -10}), &west = spawn({8, 0, -10}), &guard = spawn({4, 0, -10});
    // Both goals are read before any frame runs, so each agent heads for the other's starting
    // place.
    east.setDestination(west.object().position());
    west.setDestination(east.object().position());
    guard.halt();
    float closest = 100;
    EXPECT_TRUE(runUntil(
        [&] {
            for (const auto& [a, b] : {std::pair(&east, &west), std::pair(&east, &guard), std::pair(&west, &guard)})
                closest = std::min(closest, glm::distance(a->object().position(), b->object().position()));
            return arrived(east) && arrived(west);
        },
        6));
    EXPECT_GT(closest, 0.65f);
    // Exact on purpose: a halted agent may not be pushed even slightly.
    EXPECT_EQ(flattened(guard.object().position()), Vec3(4, 0, -10));
}

TEST_F(NavigationTest, AWaveFromOnePointSpreadsOutAndAllOfItGetsThere)
{
    std::vector<Ref<NavAgent>> wave;
    for (int i = 0; i < 40; ++i) {
        // All 40 share one starting point and one goal, so their positions alone give no direction
        // in which to part.
        wave.push_back(spawn({0, 0, -10}));
        wave.back()->setDestination({0, 0, 10});
    }
    seconds(14);
    for (const Ref<NavAgent>& agent : wave) {
        // They cannot all stand on the goal, so being within 4 m of it counts as there.
        EXPECT_LT(agent->remainingDistance(), 4);
        if (agent != wave.front()) {
            EXPECT_GT(glm::distance(agent->object().position(), wave.front()->object().position()), 0.2f);
        }
    }
}

TEST_F(NavigationTest, AnAgentMayBeMovedByHandAndItOrItsMeshMayGoFirst)
{
    NavAgent &moved = spawn({-10, 0, -10}), &dying = spawn({10, 0, -10});
    Object& corpse = dying.object();
    moved.setDestination({-10, 0, 15});
    dying.setDestination({10, 0, 5});
    seconds(0.5f);
    // Puts the agent 1 m from its goal. Arriving within a second shows that it goes on from the
    // new place and is not pulled back to its old path.
    moved.object().setPosition({-10, 0, 14});
    // Only the agent component goes; its object stays and must not move any more.
    dying.destroy();
    const Vec3 fell = corpse.position();
    EXPECT_TRUE(runUntil([&] { return arrived(moved); }, 1));
    EXPECT_EQ(corpse.position(), fell);

    moved.setDestination(Vec3(0));
    // With the mesh gone the order to return has no effect, and the agent stays near z = 15.
    surface->destroy();
    seconds(1);
    EXPECT_NEAR(moved.object().position().z, 15, 0.3f);
}

TEST_F(NavigationTest, ADamagedMeshIsAnAssetError)
{
    // Half the data and no data at all must both be refused by the constructor.
    data.resize(data.size() / 2);
    EXPECT_THROW(NavMeshSurface{data}, AssetError);
    EXPECT_THROW(NavMeshSurface{Bytes()}, AssetError);
}

} // namespace
} // namespace kf
