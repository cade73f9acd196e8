/*
 * Builds each map on its own and checks by rays and paths that its points can be used in play. The
 * constructor builds the map of the test's parameter and finds its player spots and enemy points
 * by tag; the tests then ask whether one can stand, see, shoot and walk where the modes need it.
 * No match is started.
 */
#include "content/maps/Map.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"
#include "support/EngineTest.h"

#include <fmt/core.h>

namespace kf {
namespace {

// The eye is thus 1.15 + 0.87 = 2.02 above the floor.
constexpr float CentreAboveFloor = 1.15f, EyeAboveCentre = 0.87f, GunRange = 100;

class MapTest : public EngineTest, public testing::WithParamInterface<int> {
protected:
    MapTest()
    {
        build([] { content::buildMap(Object::create("Map"), GetParam()); });
        frames(1);
        const std::string map = fmt::format("Map{}", GetParam());
        spots = Object::findWithTag(Tags::PlayerPosition)->find(map);
        field = Object::findWithTag(Tags::GenerateGangstersPoints)->find(map);
    }

    int spotCount() const { return GetParam() == 5 ? 1 : 9; }
    Object& spot(int k) const { return *spots->find(fmt::format("PlayerPos{}", k)); }
    Vec3 floorOf(int k) const { return spot(k).position() - Axis::up * CentreAboveFloor; }

    std::vector<Vec3> points(const std::string& path) const
    {
        std::vector<Vec3> all;
        for (const Ref<Object>& point : field->find(path)->withDescendants())
            all.push_back(point->position());
        return all;
    }

    // A path may end short of a goal that can't be reached, so it isn't enough to get one: its
    // last corner must lie within 0.3 of the goal.
    static bool canWalk(Vec3 from, Vec3 to)
    {
        const std::vector<Vec3> way = Navigation::findPath(from, to);
        return !way.empty() && glm::distance(way.back(), to) < 0.3f;
    }

    // Only scenery blocks the line; anything else in between is ignored.
    static bool canHit(Vec3 eye, Vec3 target)
    {
        return glm::distance(eye, target) < GunRange && !Physics::linecast(eye, target, Layers::Scenery);
    }

    Ref<Object> spots, field;
};

TEST_P(MapTest, EverySpotHasRoomToStandAndSeesItsWholeArea)
{
    ASSERT_EQ(std::ssize(spots->children()), spotCount());
    for (int k = 0; k < spotCount(); ++k) {
        SCOPED_TRACE(spot(k).name);
        const Vec3 centre = spot(k).position(), eye = centre + Axis::up * EyeAboveCentre;
        EXPECT_NEAR(spot(k).up().y, 1, 1e-5f);
        // The distance down must match the height that floorOf subtracts. If there is no floor
        // within 2 units, value() throws and the test fails.
        EXPECT_NEAR(Physics::raycast({centre, -Axis::up}, 2, Layers::Solid).value().distance, CentreAboveFloor, 0.05f);
        for (float yaw = 0; yaw < 360; yaw += 45)
            EXPECT_FALSE(Physics::raycast({centre, angleAxis(yaw, Axis::up) * Axis::forward}, 0.55f, Layers::Solid));

        const std::string area = fmt::format("Pos{}/", k);
        EXPECT_GE(points(area + "FreePoint").size(), 6u);
        for (const auto& [group, height] : {std::pair{"FreePoint", 1.f}, {"HidePoint", 0.95f}, {"Medical", 0.2f}}) {
            for (const Vec3& point : points(area + group)) {
                // Walking starts from the area's first free point and not from the player's spot,
                // which may be a perch without a way down.
                EXPECT_TRUE(canWalk(points(area + "FreePoint")[0], point)) << group;
                EXPECT_TRUE(canHit(eye, point + Axis::up * height)) << group;
                // The line back to the eye starts higher up, at 1.5, so a clear shot one way
                // doesn't answer for the other.
                EXPECT_TRUE(canHit(point + Axis::up * 1.5f, eye)) << group;
            }
        }
    }
}

TEST_P(MapTest, SpotsLookDownExactlyWhereTheCampaignSaysSo)
{
    // One row for each map, listing its spots that lie more than 2.5 above their area's medical
    // point. Spots are gathered in rising order, so the rows must be sorted too.
    const std::vector<int> lookingDown[] = {{0, 1, 7, 8}, {0, 2, 3}, {}, {0, 1, 3, 4, 5, 6, 7, 8}, {}};
    std::vector<int> high;
    for (int k = 0; k < spotCount(); ++k) {
        if (floorOf(k).y - points(fmt::format("Pos{}/Medical", k))[0].y > 2.5f)
            high.push_back(k);
    }
    EXPECT_EQ(high, lookingDown[GetParam() - 1]);
}

TEST_P(MapTest, ThePointsOfTheOtherModesCanBeWalkedToFromTheStart)
{
    // The lowest spot of each map that is missing from the table of high spots above: on the first
    // map 0 and 1 are high, so it is 2.
    const int firstOnTheGround[] = {2, 1, 0, 2, 0};
    const Vec3 start = floorOf(firstOnTheGround[GetParam() - 1]);
    for (const auto& [group, fewest] :
         {std::pair{"FreePoint", 8u}, {"HidePoint", 4u}, {"BombBreak", 5u}, {"DestroyObjPos", 1u}}) {
        EXPECT_GE(points(group).size(), fewest) << group;
        for (const Vec3& point : points(group))
            EXPECT_TRUE(canWalk(start, point) && canWalk(point, start)) << group;
    }
    const std::vector<Vec3> hostages = points("BombBreak");
    for (std::size_t a = 0; a < hostages.size(); ++a) {
        // With b below a each pair is measured once and no point against itself.
        for (std::size_t b = 0; b < a; ++b)
            EXPECT_GT(glm::distance(hostages[a], hostages[b]), 5);
    }
}

TEST_P(MapTest, ItIsWalledInAndHasAFloorEverywhere)
{
    for (const Vec3& point : points("FreePoint")) {
        for (float yaw = 0; yaw < 360; yaw += 15) {
            const Ray outward{point + Axis::up * 3.f, angleAxis(yaw, Axis::up) * Axis::forward};
            // Looks outward in 24 directions from 3 units above each free point, so a low fence
            // doesn't count as a wall. The ASSERT also guards the use of the wall's distance
            // below.
            const auto wall = Physics::raycast(outward, 200, Layers::Solid);
            ASSERT_TRUE(wall) << "open toward " << yaw;
            // Probes the ground every 2 units along the ray and stops 0.1 short of the wall, so
            // that no probe starts inside it.
            for (float way = 0; way < wall->distance - 0.1f; way += 2)
                ASSERT_TRUE(Physics::raycast({outward.origin + outward.direction * way, -Axis::up}, 20, Layers::Solid));
        }
    }
}

// The upper end is exclusive, so the maps run from 1 to 5.
INSTANTIATE_TEST_SUITE_P(Maps, MapTest, testing::Range(1, 6), testing::PrintToStringParamName());

} // namespace
} // namespace kf
