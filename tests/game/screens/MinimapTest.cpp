/*
 * Checks where an enemy's marker appears on the round map, given its place relative to the player.
 * The fixture creates the player and the marked enemy, and a test that wants a map calls addMap,
 * which gives it a radar of 10 and a greatest distance of 20. Frames have to run after each move,
 * before the marker is looked at.
 */
#include "content/ui/match/Parts.h"
#include "engine/widgets/Sprite.h"
#include "game/ui/match/minimap/MapCanvasController.h"
#include "game/ui/match/minimap/MapMarker.h"
#include "game/ui/match/minimap/MapParts.h"
#include "support/EngineTest.h"

namespace kf {
namespace {

class MinimapTest : public EngineTest {
protected:
    MinimapTest() { marker.markerSprite = "dot"; }

    MapCanvasController& addMap()
    {
        build([this] { content::match::addMinimap(Object::create("Game4"), player); });
        MapCanvasController& map = *MapCanvasController::Instance();
        map.radarDistance = 10;
        map.maxRadarDistance = 20;
        return map;
    }

    Object& player = Object::create("Player");
    Ref<Object> enemy = Object::create("Enemy");
    MapMarker& marker = enemy->add<MapMarker>();
};

TEST_F(MinimapTest, MarkersShowDirectionAndDistanceAndFadeOnTheRim)
{
    const MapCanvasController& map = addMap();
    // Height does not count: (0, 30, 5) is 5 of 10 away, half the radius. At 12 the marker stays
    // on the rim and has faded by 2 of the 10 units up to 20, to 0.8. At 19 that line would give
    // 0.1, but 0.3 is expected.
    const struct {
        Vec3 place;
        Vec2 shareOfRadius;
        float opacity;
    } cases[] = {{{0, 30, 5}, {0, 0.5f}, 1}, {{12, 0, 0}, {1, 0}, 0.8f}, {{0, 0, -19}, {0, -1}, 0.3f}};
    for (const auto& each : cases) {
        enemy->setPosition(each.place);
        frames(1);
        // Half the marker comes off the radius, so that it does not stick out over the rim.
        const float radius = map.InnerMapComponent()->getMapRadius() - marker.markerSize / 2;
        const Vec2 shown = marker.MarkerImage()->object().localPosition();
        EXPECT_TRUE(marker.isVisible());
        EXPECT_NEAR(glm::distance(shown, each.shareOfRadius * radius), 0, 0.01f);
        EXPECT_NEAR(marker.MarkerImage()->color.a, each.opacity, 0.001f);
    }
    enemy->setPosition({21, 0, 0});
    frames(1);
    EXPECT_FALSE(marker.isVisible());

    const Ref<Sprite> image = marker.MarkerImage();
    enemy->destroy();
    frames(2);
    EXPECT_FALSE(image);
}

TEST_F(MinimapTest, EitherTheArrowOrTheMapTurnsWithThePlayer)
{
    MapCanvasController& map = addMap();
    const Object& arrow = map.object().getInChildren<MapArrow>()->ArrowRect();
    player.setEuler({0, 90, 0});
    enemy->setPosition({5, 0, 0});
    frames(1);
    EXPECT_NEAR(arrow.up().x, 1, 0.001f);

    map.rotateMap = true;
    frames(2);
    // The player faces along x, towards the enemy, so on a turning map the marker must lie
    // straight above the arrow.
    const Vec3 towardsMarker = normalized(marker.MarkerImage()->object().position() - arrow.position());
    EXPECT_NEAR(arrow.up().y, 1, 0.001f);
    EXPECT_NEAR(towardsMarker.y, 1, 0.001f);
}

TEST_F(MinimapTest, WithoutAMapTheMarkerRemovesItsObject)
{
    frames(2);
    EXPECT_FALSE(enemy);
}

} // namespace
} // namespace kf
