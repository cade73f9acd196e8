/*
 * Draws small scenes and canvas pictures, then checks single pixels of the screenshot. The fixture
 * opens a window and sets up one camera and one sun; a test adds objects, calls draw(), and only
 * then asks seenAt() or pixel(), since draw() is what takes the picture. Two more tests check the
 * measures of glyphs and the life of a particle burst without drawing a scene.
 */
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Font.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "support/DrawingTest.h"

namespace kf {

namespace {

constexpr int side = 64;
constexpr Rect wholeScreen{0, 0, side, side};
constexpr Color blue{0, 0, 1, 1};

/// A camera at the origin that sees from -1 to 1 each way at a distance of 1, against a black sky.
class RenderTest : public DrawingTest {
protected:
    void SetUp() override
    {
        Screen::width = Screen::height = side;
        // The window is 192 by 128 pixels, which leaves room for the canvas test's viewport of 128
        // by 128 at x = 32.
        ASSERT_NO_FATAL_FAILURE(openWindow(3 * side, 2 * side));

        camera = addCamera();
        environment = Object::create("Air").add<Environment>();
        environment->atmosphere = {
            .towardSun = {1, 0, -1}, .sunColor = Vec3(0.6f), .fogColor = Vec3(0), .sky = {Vec3(0), Vec3(0), 0}};
    }

    static Camera& addCamera()
    {
        auto& added = Object::create("Camera").add<Camera>();
        added.fieldOfView = 90;
        return added;
    }

    static MeshRenderer& addSquare(Vec3 position, float size, Material material)
    {
        Object& object = Object::create("Square");
        object.setLocalPose({.position = position, .scale = Vec3(size)});
        auto& renderer = object.add<MeshRenderer>();
        renderer.setMesh(quadMesh());
        renderer.materials = {std::move(material)};
        return renderer;
    }

    static std::shared_ptr<Texture> dot(Color color)
    {
        // The conversion cuts off the fraction: 0.1 * 255 = 25.5 becomes 25.
        const glm::vec<4, std::uint8_t> bytes(color * 255.f);
        return std::make_shared<Texture>(Image{1, 1, {bytes.r, bytes.g, bytes.b, bytes.a}});
    }

    void draw(
        const std::function<void()>& paint = [] {}, Rect viewport = wholeScreen)
    {
        // Runs a frame first, so that the engine has handled the objects a test has just added or
        // moved before the scene is prepared.
        frames(1);
        Renderer::prepareScene();
        Renderer::drawScene(viewport);
        // Painting falls between the scene and the end of the frame, so canvas shapes land on top
        // of the scene and are in the screenshot.
        paint();
        Renderer::finishFrame();
        picture = Renderer::screenshot();
    }

    Color seenAt(Vec3 point) const
    {
        const Vec3 place = camera->worldToScreen(point);
        return pixel(int(place.x), int(place.y));
    }

    Ref<Camera> camera;
    Ref<Environment> environment;
};

TEST_F(RenderTest, OnlyTheSolidPartsOfStaticSceneryShadeAWall)
{
    addSquare({0, 0, 10}, 20, {.lightmap = dot({0.1f, 0.1f, 0.1f, 1})}).isStatic = true;
    // Each small square stands where the line from a wall point to the sun passes: from (0, 6,
    // 10), four steps along (1, 0, -1) lead to (4, 6, 6). The camera looks past it to the wall.
    // This one is solid and static, the next is static but fully clear, and the last is solid but
    // not static.
    addSquare({4, 6, 6}, 2, {}).isStatic = true;
    addSquare({4, 0, 6}, 2, {.texture = dot({1, 1, 1, 0}), .blending = Blending::Cutout}).isStatic = true;
    addSquare({4, -6, 6}, 2, {});
    draw();

    // The lightmap's 0.1 counts double, giving 0.2. The sun meets the wall at 45 degrees and adds
    // 0.6 * 0.707, about 0.42, where nothing shades it.
    const float baked = 0.2f, sunlit = baked + 0.6f * std::sqrt(0.5f);
    EXPECT_NEAR(seenAt({0, 6, 10}).r, baked, 0.02f);
    EXPECT_NEAR(seenAt({0, 0, 10}).r, sunlit, 0.02f);
    EXPECT_NEAR(seenAt({0, -6, 10}).r, sunlit, 0.02f);
}

TEST_F(RenderTest, TheOverlayCameraShowsItsLayerInFrontOfNearerThings)
{
    constexpr int held = 8;
    camera->mask = ~maskOf(held);
    Camera& overlay = addCamera();
    overlay.overlay = true;
    overlay.mask = maskOf(held);
    // At a distance of 0.2 the view is only 0.4 wide, so this square of size 1 fills it. The green
    // one can show only if the overlay camera disregards the depth already drawn.
    addSquare({0, 0, 0.2f}, 1, {.color = Colors::red, .unlit = true});
    addSquare({0, 0, 5}, 2, {.color = Colors::green, .unlit = true}).object().layer = held;
    draw();

    EXPECT_EQ(seenAt({0, 0, 5}), Colors::green);
    EXPECT_EQ(seenAt({3, 0, 5}), Colors::red);
}

TEST_F(RenderTest, ASkinnedMeshFollowsItsJointAndNotItsObject)
{
    MeshData mesh = *quadMesh();
    for (Vertex& vertex : mesh.surfaces[0].vertices) {
        // Index 1 is the separate joint in the skin below; index 0 is the renderer's own object.
        vertex.joints = {1};
        vertex.weights = {255};
    }
    // The object itself lies behind the camera, so green can reach the picture only by way of the
    // joint.
    MeshRenderer& renderer = addSquare({0, 0, -50}, 1, {.color = Colors::green, .unlit = true});
    renderer.setMesh(std::make_shared<const MeshData>(mesh));
    Object& joint = Object::create("Joint");
    renderer.skin.joints = {{renderer.object()}, {joint}};

    for (const float x : {-2.f, 2.f}) {
        joint.setPosition({x, 0, 4});
        draw();
        EXPECT_EQ(seenAt({x, 0, 4}), Colors::green);
        EXPECT_NE(seenAt({-x, 0, 4}), Colors::green);
    }
}

TEST_F(RenderTest, TheBackOfASurfaceShowsOnlyIfItIsTwoSided)
{
    // Both squares turn their backs to the camera, and only the one at x = 2 is two-sided.
    for (const float x : {-2.f, 2.f})
        addSquare({x, 0, 4}, 1, {.color = Colors::green, .unlit = true, .twoSided = x > 0})
            .object()
            .setEuler({0, 180, 0});
    draw();

    EXPECT_NE(seenAt({-2, 0, 4}), Colors::green);
    EXPECT_EQ(seenAt({2, 0, 4}), Colors::green);
}

TEST_F(RenderTest, TheCanvasKeepsItsOrderAndItsClipInAScaledViewport)
{
    const auto red = dot(Colors::red);
    const auto paint = [&] {
        Canvas::rectangle(red.get(), wholeScreen);
        Canvas::rectangle(nullptr, {0, 0, 32, 32}, blue);
        // Shares its texture with the first rectangle but must cover the blue one between them, so
        // drawing by texture instead of by order would fail here.
        Canvas::rectangle(red.get(), {0, 0, 8, 8});
        Canvas::setClip(Rect{40, 40, 10, 10});
        Canvas::rectangle(nullptr, wholeScreen, Colors::green);
    };
    // The 64 canvas units spread over 128 pixels, and pixel() counts from the viewport's corner.
    // The clip from 40 to 50 thus covers pixels 80 to 99, and its neighbours 79 and 100 stay red.
    draw(paint, {32, 0, 2 * side, 2 * side});

    EXPECT_EQ(pixel(4, 4), Colors::red);
    EXPECT_EQ(pixel(40, 40), blue);
    EXPECT_EQ(pixel(80, 99), Colors::green);
    EXPECT_EQ(pixel(79, 99), Colors::red);
    EXPECT_EQ(pixel(80, 100), Colors::red);
}

TEST_F(RenderTest, AStretchedPictureHasNoDarkFringe)
{
    // The clear texel is black underneath. Halfway between the two, plain mixing would give grey
    // 0.5 at alpha 0.5, and over white 0.5 * 0.5 + 0.5 = 0.75. Colour weighted by alpha before
    // mixing gives 1.
    const Texture whiteThenClear(Image{2, 1, {255, 255, 255, 255, 0, 0, 0, 0}});
    draw([&] {
        Canvas::rectangle(nullptr, wholeScreen);
        Canvas::rectangle(&whiteThenClear, wholeScreen);
    });

    EXPECT_NEAR(pixel(side / 2, side / 2).r, 1, 0.01f);
}

TEST(Font, CapitalsStandOnTheBaseline)
{
    Font& font = Font::get("fonts/Play-Bold.ttf", 40);
    const Rect capital = font.glyph('H').pixels;

    EXPECT_NEAR(capital.centre().y, font.capHeight() / 2, 0.5f);
    // Glyph heights count upwards from the baseline, so the tail of the 'g' starts lower than the
    // 'H'.
    EXPECT_LT(font.glyph('g').pixels.y, capital.y - 4);
    EXPECT_EQ(font.glyph(' ').texture, nullptr);
    EXPECT_EQ(font.advance(U'×'), font.glyph(U'×').advance);
}

using ParticleTest = EngineTest;

TEST_F(ParticleTest, ABurstPlaysOutWithoutTouchingTheRandomNumbersOfPlay)
{
    Random::seed(5);
    auto& system = Object::create("Sparks").add<ParticleSystem>();
    system.burst = 10;
    frames(1);
    EXPECT_EQ(system.particleCount(), 10);

    seconds(system.lifetime + 0.1f);
    EXPECT_EQ(system.particleCount(), 0);
    // The first number after seeding with 5 must still be next in line; a burst that drew from the
    // shared sequence would have used it up.
    EXPECT_EQ(Random::value(), RandomStream(5).value());
}

} // namespace

} // namespace kf
