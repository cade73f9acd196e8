/*
 * Checks the moving scenery on a single object with a quad mesh: material layers, shifted texture
 * coordinates, fans and a platform. A test adds a component, lets frames or seconds pass and reads
 * the result from the renderer or the object's pose.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "game/player/decoration/Fans.h"
#include "game/player/decoration/MaterialMotion.h"
#include "game/player/decoration/MovingPlatform.h"
#include "game/player/decoration/ShiftUV.h"
#include "support/EngineTest.h"

namespace kf {
namespace {

class DecorationTest : public EngineTest {
protected:
    DecorationTest() { renderer.setMesh(quadMesh()); }

    // Both curves hold one key with the same value, so the layer stays constant however much time
    // has passed.
    static MotionLayer steady(const char* property, MotionPropertyType kind, float value, int material = 0)
    {
        return {material, property, kind, {{{0, value}}}, {{{0, value}}}};
    }

    // The order matters, since members are initialised as they are declared and the renderer is
    // added to the thing.
    Object& thing = Object::create("Thing");
    MeshRenderer& renderer = thing.add<MeshRenderer>();
};

TEST_F(DecorationTest, LayersOnOnePropertyAddNumbersAndAverageColours)
{
    auto& motion = thing.add<MaterialMotion>();
    // Layers of different properties are mixed on purpose. Gloss adds up to 0.3 + 0.4 = 0.7, red
    // and green meet halfway, and the texture offset loses its whole turns: -1.25 becomes -0.25.
    motion.mLayers = {steady(ShaderProperty::gloss, MotionPropertyType::Float, 0.3f),
                      {.mShaderProperty = ShaderProperty::color, .mGradient = {{{0, Colors::red}}}},
                      steady(ShaderProperty::gloss, MotionPropertyType::Float, 0.4f),
                      {.mShaderProperty = ShaderProperty::color, .mGradient = {{{0, Colors::green}}}},
                      steady(ShaderProperty::texture, MotionPropertyType::TexEnv, -1.25f)};
    frames(1);
    EXPECT_FLOAT_EQ(renderer.materials[0].gloss, 0.7f);
    EXPECT_EQ(renderer.materials[0].color, Color(0.5f, 0.5f, 0, 1));
    EXPECT_EQ(renderer.materials[0].textureOffset, Vec2(-0.25f));

    // The sum is formed anew for the frame, so the removed 0.3 leaves no trace.
    motion.RemoveLayer(motion.mLayers[0]);
    frames(1);
    EXPECT_FLOAT_EQ(renderer.materials[0].gloss, 0.4f);

    motion.Reset();
    motion.AddLayer() = steady(ShaderProperty::gloss, MotionPropertyType::Float, 0.9f);
    // The new layer gets its property only after AddLayer has returned, so the mapping is renewed
    // before the frame uses it.
    motion.UpdateMapping();
    frames(1);
    // Reset leaves one layer behind, to which AddLayer adds the second; the one left doesn't touch
    // the gloss.
    EXPECT_EQ(motion.mLayers.size(), 2u);
    EXPECT_FLOAT_EQ(renderer.materials[0].gloss, 0.9f);
}

TEST_F(DecorationTest, ALayerBeyondTheLastMaterialDrivesTheLast)
{
    renderer.materials.resize(2);
    // Index 5 is beyond the two materials and falls back to index 1.
    thing.add<MaterialMotion>().mLayers = {steady(ShaderProperty::gloss, MotionPropertyType::Range, 0.5f, 5)};
    frames(1);
    EXPECT_EQ(renderer.materials[0].gloss, 0);
    EXPECT_EQ(renderer.materials[1].gloss, 0.5f);
}

TEST_F(DecorationTest, OfTwoMaterialMotionsOneRemains)
{
    thing.add<MaterialMotion>();
    const Ref<MaterialMotion> second = thing.add<MaterialMotion>();
    frames(2);
    EXPECT_EQ(thing.getAll<MaterialMotion>(), std::vector{second});
}

TEST_F(DecorationTest, ShiftUVLeavesTheSharedMeshAlone)
{
    build([&] { thing.add<ShiftUV>().U_Offset = 0.5f; });
    frames(2);
    // Had the shared mesh been shifted, the right side would have moved along and the two could
    // not match.
    EXPECT_EQ(renderer.mesh()->surfaces[0].vertices[0].uv, quadMesh()->surfaces[0].vertices[0].uv + Vec2(0.5f, 0));
}

TEST_F(DecorationTest, FansTurnInRadiansAndRotateInDegrees)
{
    Object& wheel = Object::create("Wheel");
    thing.add<FanRotate3>().m_Speed = 1;
    wheel.add<Rotate>();
    seconds(2);
    // Two seconds at speed 1 make 2 radians, about 115 degrees, while the wheel turns by 10
    // degrees a second.
    EXPECT_NEAR(thing.euler().y, degrees(2), 2);
    EXPECT_NEAR(wheel.euler().z, 20, 0.5f);
}

TEST_F(DecorationTest, APlatformRestsAtBothEndsAndComesBack)
{
    auto& platform = thing.add<MovingPlatform>();
    platform.travel = {0, 4, 0};
    platform.speed = 2;
    platform.restSeconds = 1;
    // The waits add up to 0.9, 2.0, 3.1, 3.9 and 6.1 seconds. The platform rests for one second,
    // climbs 4 units in two, rests until second 4 and is down again at second 6.
    for (const auto& [wait, height] : {std::pair{0.9f, 0.f}, {1.1f, 2.f}, {1.1f, 4.f}, {0.8f, 4.f}, {2.2f, 0.f}}) {
        seconds(wait);
        EXPECT_NEAR(thing.position().y, height, 0.06f);
    }
}

} // namespace
} // namespace kf
