/*
 * Runs navigation, animation, physics, lighting and widgets together in one window, then checks
 * positions and pixels. SetUp builds the yard, figure, crate and view; the test lets the figure
 * walk round the wall to the crate, then draws the scene twice, with and without sun. The
 * surroundings are green and the widget red, so a pixel's red value tells what was drawn there.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/navmesh/NavMeshBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/UiRoot.h"
#include "support/DrawingTest.h"
#include "support/Ground.h"

namespace kf {
namespace {

/// Every part of the engine in one scene: a figure walks from behind a green wall, over a green yard, into a crate.
class FoundationTest : public DrawingTest {
protected:
    static constexpr int Width = 640, Height = 360;
    static constexpr Vec3 Goal{0, 0, -3};

    void SetUp() override
    {
        Screen::width = Width;
        Screen::height = Height;
        // A fatal failure inside a helper only leaves the helper; the wrapper makes SetUp stop
        // too, before anything is built without a window.
        ASSERT_NO_FATAL_FAILURE(openWindow(Width, Height));
        build([this] {
            // The yard carries the nav mesh and comes first, as addFigure already gives the agent
            // its destination.
            addYard();
            addFigure();
            addCrate();
            addView();
        });
    }

    static void show(Object& object, const Ground& triangles, Color color)
    {
        auto& renderer = object.add<MeshRenderer>();
        renderer.setMesh(triangles.mesh());
        renderer.materials = {{.color = color}};
    }

    void addYard()
    {
        Ground ground;
        // The wall spans x from -1.5 to 1.5 at z = 1, between the figure at z = 3 and its goal at
        // z = -3. Drawing, collision and navigation use the same triangles, so they agree on where
        // it is.
        ground.floor(Vec3(0), 60).block({-1.5f, 0, 1}, {3, 3, 0.5f});
        Object& yard = Object::create("Yard");
        show(yard, ground, Colors::green);
        yard.add<MeshCollider>().mesh = ground.mesh();
        yard.add<NavMeshSurface>(buildNavMesh(ground.points(), ground.indices));
        air = yard.add<Environment>();
    }

    void addFigure()
    {
        const auto model = loadModel("people/gangster");
        figure = Object::create("Figure");
        // Slightly off the middle, which makes the way round the wall's end at x = 1.5 the shorter
        // one.
        figure->setPosition({0.1f, 0, 3});
        addModel(*figure, model);
        figure->findBelow("Head")->add<SphereCollider>().radius = 0.15f;
        // The crate is only half a metre high, so this sphere meets it while the one on the head
        // passes above.
        figure->findBelow("LeftLowerLeg")->add<SphereCollider>().radius = 0.4f;
        auto& clips = figure->add<ClipPlayer>();
        clips.addClips(model);
        clips.wrapMode = WrapMode::Loop;
        clips.play("walk_free");
        auto& agent = figure->add<NavAgent>();
        agent.speed = 1.75f;
        agent.setDestination(Goal);
    }

    void addCrate()
    {
        crate = Object::create("Crate");
        // Dropped from 2 m; at rest its centre is a quarter metre above the ground, half its size.
        crate->setPosition(Goal + Vec3(0, 2, 0));
        show(*crate, Ground().block(Vec3(-0.25f), Vec3(0.5f)), Colors::green);
        crate->add<BoxCollider>().size = Vec3(0.5f);
        crate->add<RigidBody>();
    }

    void addView()
    {
        camera = Object::create("Camera").add<Camera>();
        camera->object().setPosition({0, 2.5f, -6});
        camera->object().lookAt(Goal + Axis::up);
        Object& root = Object::create("Screen");
        UiRoot::setUp(root);
        badge = root.addChild("Badge").add<Sprite>();
        badge->spriteName = Sprite::solid;
        badge->size = {20, 20};
        badge->color = Colors::red;
    }

    void draw()
    {
        Engine::draw({0, 0, Width, Height});
        Renderer::finishFrame();
        picture = Renderer::screenshot();
    }

    Vec3 head() const { return figure->findBelow("Head")->position(); }

    /// The yard has no red in it.
    float redAtHead() const
    {
        // Projects the head into the picture, so the pixel follows the figure wherever its walk
        // ends.
        const Vec3 place = camera->worldToScreen(head());
        return pixel(int(place.x), int(place.y)).r;
    }

    Ref<Object> figure;
    Ref<Object> crate;
    Ref<Camera> camera;
    Ref<Environment> air;
    Ref<Sprite> badge;
};

TEST_F(FoundationTest, ALitFigureWalksTheMeshAmongBodiesUnderAWidget)
{
    // Puts the start of the fog far behind the scene, which the camera sees from a few metres, so
    // it cannot tint the pixels.
    air->atmosphere.fogStart = 100;
    const Ref<Object> thigh = figure->findBelow("LeftUpperLeg");
    seconds(1);
    const Quat stride = thigh->localRotation();
    seconds(0.3f);
    // The dot product of two rotations is near 1 or -1 when they are equal, hence the abs. Below
    // 0.999 the thigh has turned by more than about 5 degrees.
    EXPECT_LT(std::abs(glm::dot(stride, thigh->localRotation())), 0.999f);
    EXPECT_LT(glm::distance(crate->position(), Goal + Vec3(0, 0.25f, 0)), 0.05f);

    seconds(5);
    // 6.3 s at 1.75 m/s allow for 11 m, enough for the detour on a straight distance of 6 m.
    EXPECT_LT(horizontalDistance(figure->position(), Goal), 0.05f);
    EXPECT_GT(horizontalDistance(crate->position(), Goal), 0.3f);
    // The head's own collider is the first thing on the line, so neither wall nor crate hides it
    // from the camera.
    EXPECT_EQ(Physics::linecast(camera->object().position(), head()).value().object().name, "Head");

    draw();
    // Read before the second draw replaces the picture.
    const float lit = redAtHead();
    EXPECT_EQ(pixel(Width / 2, Height / 2), Colors::red);
    air->atmosphere.sunColor = Vec3(0);
    draw();
    // Without the sun the head must get darker by a tenth or more, but not black: some other light
    // remains.
    EXPECT_GT(redAtHead(), 0.02f);
    EXPECT_LT(redAtHead(), lit * 0.9f);
}

} // namespace
} // namespace kf
