/*
 * Checks the physics world through small scenes: ray and shape casts, forces, a player-like
 * walker, fast thrown bodies, touch events and a character controller. Helpers place colliders and
 * bodies. EachStep runs a test's code in every physics step, and Witness records touches as a
 * string of letters. Tests run frames or steps and compare positions, velocities and those strings
 * with values worked out from the shapes. The expected velocities fit a step of 0.02 s.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"
#include "support/Ground.h"

namespace kf {
namespace {

const Vec3 Down = -Axis::up;

// Hooks a function into the physics step. Many callers capture by reference, so what they capture
// has to live as long as the component does.
class EachStep : public Component {
public:
    explicit EachStep(std::function<void()> call) : call(std::move(call)) { }

private:
    void onStep() override { call(); }

    std::function<void()> call;
};

/// Writes down what touches its object: E, S and X for a collision, e, s and x for a trigger.
class Witness : public Component {
public:
    Witness()
    {
        listen(CollisionEnter, [this](const Collision& collision) {
            // The three fields below hold the latest start of a collision. The place is taken
            // inside the handler, so it is where the object was when it heard of the touch and not
            // where it bounced to later.
            events += 'E';
            other = collision.collider;
            normal = collision.contacts.front().normal;
            place = object().position();
        });
        listen(CollisionStay, [this] { note('S'); });
        listen(CollisionExit, [this] { events += 'X'; });
        listen(TriggerEnter, [this] { events += 'e'; });
        listen(TriggerStay, [this] { note('s'); });
        listen(TriggerExit, [this] { events += 'x'; });
    }

    std::string events;
    // Empty until the first collision, which lets tests wait for a touch by checking it.
    Ref<Collider> other;
    Vec3 normal{0};
    Vec3 place{0};

private:
    // Stay events come again and again; only the first of a run is written. A touch of any length
    // therefore reads "ES", and a second E or an X shows that contact was lost.
    void note(char event)
    {
        if (!events.ends_with(event))
            events += event;
    }
};

class PhysicsTest : public EngineTest {
protected:
    template <class T>
    static T& place(Vec3 position, int layer = 0)
    {
        Object& object = Object::create("Thing");
        // Position and layer are set before the component is added, so it starts out in the right
        // place.
        object.setPosition(position);
        object.layer = layer;
        return object.add<T>();
    }

    static MeshCollider& scenery(const Ground& ground)
    {
        auto& collider = place<MeshCollider>(Vec3(0));
        collider.mesh = ground.mesh();
        collider.isStatic = true;
        return collider;
    }

    static RigidBody& ball(Vec3 position, float radius = 0.5f)
    {
        auto& collider = place<SphereCollider>(position);
        collider.radius = radius;
        return collider.object().add<RigidBody>();
    }

    /// As the player: held upright, pressed down hard, and brought to `pace` in every step.
    RigidBody& walker(Vec3 feet)
    {
        // The capsule is 2.2 m high, so its centre is 1.1 m above the feet.
        auto& capsule = place<CapsuleCollider>(feet + Vec3(0, 1.1f, 0));
        capsule.setSize(0.5f, 2.2f);
        // Without friction the speed along the ground comes from the push below alone.
        capsule.friction = 0;
        auto& body = capsule.object().add<RigidBody>();
        body.freezeRotation = true;
        // Captures the fixture, so a test can change the pace while the walker is moving.
        body.object().add<EachStep>([this, &body] {
            // Adds just the missing part of the horizontal velocity. The vertical part stays with
            // gravity, the extra press and the ground, which lets the walker climb.
            body.addForce(flattened(pace - body.velocity()), ForceMode::VelocityChange);
            body.addForce(Down * 15.f);
        });
        return body;
    }

    /// Two hit boxes, the second on a joint that swings it 2 m from the middle.
    static Object& figure(Vec3 position)
    {
        Object& root = Object::create("Figure");
        root.setPosition(position);
        root.addChild("Chest").add<BoxCollider>();
        // The hand sits 2 m out on the arm, so turning the arm moves the collider without touching
        // the hand's own transform.
        Object& hand = root.addChild("Arm").addChild("Hand");
        hand.setLocalPosition({2, 0, 0});
        hand.add<SphereCollider>().radius = 0.2f;
        return root;
    }

    Vec3 pace{0};
};

TEST_F(PhysicsTest, CastsFindTheNearestSolidOfTheirLayersAndSkipWhatTheyStartInside)
{
    // Along z lie a sphere round the origin, a trigger at 2, a capsule at 5 on layer 3 and a
    // static box at 400 on layer 4. The ray starts inside the sphere and passes the trigger, so
    // the capsule is the first hit.
    place<SphereCollider>(Vec3(0));
    place<BoxCollider>({0, 0, 2}).isTrigger = true;
    auto& near = place<CapsuleCollider>({0, 0, 5}, 3);
    auto& far = place<BoxCollider>({0, 0, 400}, 4);
    far.isStatic = true;

    // The direction has length 7, yet the distance is in metres: 5 less the radius of 0.5.
    const auto hit = Physics::raycast({Vec3(0), {0, 0, 7}}, INFINITY);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.get(), &near);
    EXPECT_NEAR(hit->distance, 4.5f, 0.01f);
    EXPECT_NEAR(hit->normal.z, -1, 0.01f);
    EXPECT_NEAR(Physics::raycast({}, 1000, maskOf(4)).value().point.z, 399.5f, 0.01f);
    // The cast starts overlapping the first sphere (0.3 + 0.5 is more than 0.6) and skips it. It
    // touches the capsule with its centre at 4.2, which is 3.6 from the start.
    EXPECT_NEAR(Physics::sphereCast({{0, 0, 0.6f}}, 0.3f, 10).value().distance, 3.6f, 0.01f);
    // Ends 10 cm before the capsule. The next line passes 2 cm beside shapes that are 0.5 m wide
    // to each side.
    EXPECT_FALSE(Physics::linecast(Vec3(0), {0, 0, 4.4f}));
    EXPECT_FALSE(Physics::linecast({0.52f, 0, -3}, {0.52f, 0, 500}));

    // Disabling a collider and changing a layer must count in the very next cast, with no frame in
    // between.
    near.setEnabled(false);
    far.object().layer = 3;
    EXPECT_EQ(Physics::raycast({}, 1000, maskOf(3)).value().collider.get(), &far);
}

TEST_F(PhysicsTest, CastsSeeJointsWhereTheyAreNow)
{
    Object& root = figure({0, 0, 10});
    EXPECT_EQ(Physics::raycast({{2, 0, 0}}, 50).value().object().name, "Hand");

    root.setPosition({30, 0, 10});
    // Turning the arm by 90 degrees about z swings the hand from 2 m to the side to 2 m up. The
    // cast has to see this before any step has run.
    root.find("Arm")->setLocalEuler({0, 0, 90});
    EXPECT_FALSE(Physics::raycast({{2, 0, 0}}, 50));
    EXPECT_NEAR(Physics::raycast({{30, 2, 0}}, 50).value().distance, 9.8f, 0.01f);

    root.setLocalScale(Vec3(3));
    root.setLayerOfAll(7);
    frames(2);
    // At scale 3 the hand is 6 m up and its radius is 0.6, so the distance is 10 - 0.6 = 9.4.
    EXPECT_NEAR(Physics::raycast({{30, 6, 0}}, 50, maskOf(7)).value().distance, 9.4f, 0.01f);
}

TEST_F(PhysicsTest, ProbesFeelFloorAndCeilingOfOneMesh)
{
    scenery(Ground().floor(Vec3(0), 200).sheet({-2, 1.5f, -2}, {4, 0, 0}, {0, 0, 4}).block({20, 0, 20}, Vec3(4)));
    // The uneven stride puts the probe at many different places relative to the floor's triangle
    // edges.
    for (float x = 5; x < 90; x += 1.37f) {
        // With a radius of 0.45 the lower end hangs 2 cm above the floor, the distance expected
        // from the cast downwards. Casts forwards and upwards must not count that nearby floor as
        // a hit.
        const Vec3 low(x, 0.47f, -x / 3), high = low + Axis::up;
        const auto ground = Physics::capsuleCast(low, high, 0.45f, Down, 0.75f);
        ASSERT_TRUE(ground) << x;
        EXPECT_NEAR(ground->distance, 0.02f, 0.003f);
        EXPECT_GT(ground->normal.y, 0.999f);
        EXPECT_FALSE(Physics::capsuleCast(low, high, 0.45f, Axis::forward, 0.4f)) << x;
        EXPECT_FALSE(Physics::capsuleCast(low, high, 0.45f, Axis::up, 0.4f)) << x;
    }
    // The capsule reaches up to 1.85 and so starts across the sheet at 1.5. Unlike a solid that
    // the cast starts inside, a mesh surface is reported here.
    EXPECT_TRUE(Physics::capsuleCast({0, 0.7f, 0}, {0, 1.4f, 0}, 0.45f, Axis::up, 0.4f)) << "already at the ceiling";
    EXPECT_NEAR(Physics::raycast({{22, 1, 0}}, 50).value().distance, 20, 0.001f);
    // From within, the ray meets the block's faces only from behind, and those do not count.
    EXPECT_FALSE(Physics::raycast({{22, 1, 22}}, 50)) << "from inside the block";
}

TEST_F(PhysicsTest, ForcesActInTheNextStepOnly)
{
    RigidBody& body = ball(Vec3(0));
    body.mass = 2;
    body.useGravity = false;
    // 2000 N on 2 kg for one step of 0.02 s give 20 m/s, and the impulse of 6 gives 3 m/s. Forces
    // carried over into further steps would give far more.
    body.addForce({2000, 0, 0});
    body.addForce({0, 0, 6}, ForceMode::Impulse);
    body.addRelativeTorque({0, 5000, 0});
    // Nothing changes until a step runs.
    EXPECT_EQ(body.velocity(), Vec3(0));
    seconds(0.22f);
    EXPECT_LT(glm::distance(body.velocity(), Vec3(20, 0, 3)), 0.001f);
    // The torque is large enough to reach the speed limit at once, so the angle is the limit times
    // the time.
    EXPECT_NEAR(body.object().euler().y, degrees(body.maxAngularSpeed * 0.2f), 8);

    body.setVelocity(Vec3(0));
    // After 15 s on one spot, the body must still notice that gravity is switched back on.
    seconds(15);
    body.useGravity = true;
    seconds(1);
    EXPECT_NEAR(body.velocity().y, -Physics::gravity, 0.2f);
}

TEST_F(PhysicsTest, AWalkerGlidesOverInnerEdgesWhileItIsTurnedByHand)
{
    // The same floor once in few and once in many triangles; the inner edges must not be felt.
    for (const int cuts : {1, 150}) {
        MeshCollider& floor = scenery(Ground().floor(Vec3(0), 120, cuts));
        Object& player = walker({-20, 0, 3}).object();
        // Writes the rotation from outside in each step, which must not disturb the body's
        // velocity or its contact.
        player.add<EachStep>([&player] { player.setEuler({0, player.euler().y + 3, 0}); });
        const Witness& witness = player.add<Witness>();
        pace = {4, 0, -1.3f};
        // Gives the walker time to settle before the frames are measured.
        seconds(0.5f);
        for (int i = 0; i < 400; ++i) {
            const Vec3 before = player.position();
            frames(1);
            // Checked frame by frame, since a short stumble would vanish in an average. Frames and
            // steps differ in length, so equal moves per frame also need positions smoothed
            // between steps.
            ASSERT_LT(glm::distance(player.position() - before, pace * frameTime), 0.002f) << cuts << " cuts, " << i;
        }
        EXPECT_NEAR(player.position().y, 1.1f, 0.005f);
        // No X and no second E: the walker never left the floor.
        EXPECT_EQ(witness.events, "ES");
        player.destroy();
        floor.destroy();
        // Lets the destroyed objects go before the next round builds its own.
        frames(1);
    }
}

TEST_F(PhysicsTest, AWalkerClimbsARampAndSlidesAlongAWall)
{
    // The ramp starts at z = 2 and rises 0.4 m per metre. The wall stands at x = 1 along the whole
    // way.
    scenery(Ground()
                .floor(Vec3(0), 40, 20)
                .sheet({-5, 0, 2}, {0, 4, 10}, {10, 0, 0}, 12)
                .sheet({1, 0, -9}, {0, 0, 30}, {0, 9, 0}, 25));
    RigidBody& body = walker(Vec3(0));
    // The sideways part pushes into the wall throughout, and the radius of 0.5 holds the walker at
    // x = 0.5.
    pace = {2, 0, 4};
    seconds(1.2f);
    // By now the walker is on the ramp and at the wall, so its velocity should stay the same up to
    // z = 10, across all the edges of both sheets.
    const Vec3 settled = body.velocity();
    EXPECT_GT(settled.z, 3);
    while (body.object().position().z < 10) {
        frames(1);
        ASSERT_LT(glm::distance(body.velocity(), settled), 0.1f) << body.object().position().z;
    }
    EXPECT_NEAR(body.object().position().x, 0.5f, 0.01f);
    // At z = 10 the ramp is 0.4 * 8 = 3.2 high. On a slope the round end touches beside its lowest
    // point, which lifts the centre from 1.1 to 1.14.
    EXPECT_NEAR(body.object().position().y, 3.2f + 1.14f, 0.05f);
}

TEST_F(PhysicsTest, AWalkerCrouchesAndRisesWithoutHoppingAndFallsOverWhenFreed)
{
    scenery(Ground().floor(Vec3(0), 20, 7));
    RigidBody& body = walker(Vec3(0));
    Object& player = body.object();
    const auto capsule = player.get<CapsuleCollider>();
    float height = 1.4f;
    // The height changes by 5 cm per step, so going from 2.2 to 1.4 takes 16 steps.
    player.add<EachStep>([&] { capsule->setSize(0.5f, moveTowards(capsule->height(), height, 0.05f)); });
    seconds(1);
    EXPECT_NEAR(player.position().y, 0.7f, 0.01f);

    height = 2.2f;
    // Growing about its centre pushes the capsule into the floor. Being pushed out again may not
    // throw it more than 5 mm above its standing height of 1.1.
    EXPECT_FALSE(runUntil([&] { return player.position().y > 1.105f; }, 1));
    EXPECT_NEAR(player.position().y, 1.1f, 0.01f);

    body.freezeRotation = false;
    seconds(2.5f);
    // Lying on its side, the capsule has its centre one radius above the floor, and its up axis is
    // level.
    EXPECT_NEAR(player.position().y, 0.5f, 0.05f);
    EXPECT_LT(std::abs(player.up().y), 0.1f);
}

TEST_F(PhysicsTest, AWalkerRidesThePlatformThatIsItsParent)
{
    auto& deck = place<BoxCollider>({0, -0.5f, 0});
    deck.size = {3, 1, 3};
    Object& platform = deck.object();
    Object& player = walker(Vec3(0)).object();
    const Witness& witness = player.add<Witness>();
    // Waits for the landing, so the walker is already standing on the deck when it becomes its
    // child.
    ASSERT_TRUE(runUntil([&] { return bool(witness.other); }));
    player.setParent(platform);
    for (const Vec3& velocity : {Vec3(3, 2, 0), Vec3(0, -2, 1)}) {
        // Refers to the loop's velocity, so it is destroyed below before the loop moves on. The
        // second round also sinks, which must not leave the walker hanging in the air.
        auto& lift =
            platform.add<EachStep>([&] { platform.setPosition(platform.position() + velocity * Time::delta()); });
        seconds(3);
        lift.destroy();
        // Half the deck's height and half the walker's: 0.5 + 1.1.
        EXPECT_LT(glm::distance(player.position(), platform.position() + Vec3(0, 1.6f, 0)), 0.02f);
    }
    EXPECT_EQ(witness.events, "ES");
}

TEST_F(PhysicsTest, AThrownBodyCannotPassAThinWallOrAHitBox)
{
    const MeshCollider& wall = scenery(Ground().sheet({-5, -5, 10}, {0, 10, 0}, {10, 0, 0}));
    Object& hand = *figure({18, 0, 10}).find("Arm/Hand");
    // At a mass of 1 the push gives 40 m/s, or 0.8 m per step. The twelve starts spread over that
    // distance, so the target falls at different points within a step.
    for (float start = 0; start < 0.8f; start += 0.07f) {
        for (const auto& [x, target] : {std::pair(0.f, &wall.object()), std::pair(20.f, &hand)}) {
            RigidBody& grenade = ball({x, 0, start}, 0.05f);
            grenade.swept = true;
            grenade.useGravity = false;
            grenade.addForce(Axis::forward * 2000.f);
            const Witness& witness = grenade.object().add<Witness>();
            ASSERT_TRUE(runUntil([&] { return bool(witness.other); }, 0.4f)) << x << " " << start;
            EXPECT_EQ(&witness.other->object(), target);
            // The ball's centre stops at 9.95 before the wall and at 9.75 before the hand's
            // sphere; the range takes in both.
            EXPECT_NEAR(witness.place.z, 9.85f, 0.15f);
            EXPECT_LT(witness.normal.z, -0.99f);
            grenade.object().destroy();
            frames(1);
        }
    }
}

TEST_F(PhysicsTest, AShellIsCarriedByItsGunAndComesToRest)
{
    scenery(Ground().floor(Vec3(0), 60, 3));
    Object& gun = Object::create("Gun");
    auto& shell = place<BoxCollider>({0, 1.5f, 0});
    shell.size = {0.02f, 0.02f, 0.06f};
    auto& body = shell.object().add<RigidBody>();
    body.swept = true;
    body.maxAngularSpeed = 100;
    body.addForce({1, 1, 0}, ForceMode::Impulse);
    body.addRelativeTorque({0.3f, 0.1f, 0});
    // Made a child only after it has been pushed, so it has to keep its own motion while the gun
    // carries it.
    shell.object().setParent(gun);
    for (int i = 0; i < 20; ++i) {
        gun.setPosition(gun.position() + Vec3(0, 0, 0.1f));
        frames(1);
    }
    // Twenty moves of 0.1 m by the gun carry the shell exactly 2 m along z, while x comes from its
    // own flight of a third of a second.
    EXPECT_NEAR(shell.object().position().z, 2, 0.001f);
    EXPECT_NEAR(shell.object().position().x, 0.32f, 0.02f);

    seconds(4);
    // Lying flat, its centre is half its thickness of 2 cm above the floor. The velocity must be
    // exactly zero, so the shell has really come to rest and is not trembling.
    EXPECT_NEAR(shell.object().position().y, 0.01f, 0.005f);
    EXPECT_EQ(body.velocity(), Vec3(0));
}

TEST_F(PhysicsTest, BothSidesHearOfATouchFromStartToEnd)
{
    const Witness& floor = scenery(Ground().floor(Vec3(0), 10)).object().add<Witness>();
    auto& zone = place<BoxCollider>({0, 3, 0});
    zone.isTrigger = true;
    const Witness& trigger = zone.object().add<Witness>();
    RigidBody& body = ball({0, 5, 0});
    const Witness& falling = body.object().add<Witness>();
    seconds(3);
    // The ball first falls through the zone, giving enter, stay and exit as a trigger, and then
    // lands and stays on the floor.
    EXPECT_EQ(falling.events, "esxES");
    EXPECT_EQ(trigger.events, "esx");
    EXPECT_GT(falling.normal.y, 0.99f);
    // Each side gets the normal pointing towards itself, so the floor sees the opposite of what
    // the ball sees.
    EXPECT_LT(floor.normal.y, -0.99f);

    // Changed while the two are touching: the contact has to end with an exit on the floor's side,
    // and the ball falls through.
    Physics::ignoreLayerCollision(0, 9);
    body.object().layer = 9;
    seconds(1);
    EXPECT_EQ(floor.events, "ESX");
    EXPECT_LT(body.object().position().y, -3);
}

TEST_F(PhysicsTest, ARestingBodyNoticesWhatMovesIntoItOrGoesFromUnderIt)
{
    MeshCollider& floor = scenery(Ground().floor(Vec3(0), 40));
    Object& thing = ball({0, 0.5f, 0}).object();
    Object& pusher = figure({-6, 0.5f, 0});
    // The ball lies still before anything moves, so the pusher has to wake it.
    seconds(2);
    pusher.add<EachStep>([&] { pusher.setPosition(moveTowards(pusher.position(), {0, 0.5f, 0}, 0.05f)); });
    seconds(5);
    // The figure has no body and is moved by hand until it stands at 0. Its hand is 2 m ahead with
    // a radius of 0.2, so the ball's centre ends up near 2.7.
    EXPECT_GT(thing.position().x, 2.6f);

    // Takes away the support without touching the ball, which must notice and fall.
    floor.object().destroy();
    seconds(1);
    EXPECT_LT(thing.position().y, -3);
}

TEST_F(PhysicsTest, ACharacterStepsOverALowEdgeAndSlidesAlongAWall)
{
    // A slab 0.2 m high starts at z = 2, and a wall on it at z = 6.
    scenery(Ground().floor(Vec3(0), 40).block({-10, 0, 2}, {20, 0.2f, 10}).block({-10, 0, 6}, {20, 3, 1}));
    auto& character = place<CharacterController>({0, 1.5f, 0});
    character.move(Down * 0.1f);
    // A move of 10 cm from this height does not reach the floor yet.
    EXPECT_FALSE(character.grounded());
    // The moves add up to 3 m in x and 8 m in z. The wall stops z at 5.5, one radius before its
    // face, while x goes on in full; the small downward part keeps the character on the ground.
    for (int i = 0; i < 100; ++i)
        character.move({0.03f, -0.1f, 0.08f});
    EXPECT_TRUE(character.grounded());
    EXPECT_LT(glm::distance(character.object().position(), Vec3(3, 1.2f, 5.5f)), 0.1f);
}

TEST_F(PhysicsTest, AHeapFallsTheSameWayWhereverItLiesInMemory)
{
    // Builds the same scene from nothing on each call. The second run's objects may lie at other
    // addresses, so any order taken from pointers could change the result.
    const auto heap = [this] {
        scenery(Ground().floor(Vec3(0), 20, 5));
        std::vector<Ref<Object>> things;
        for (int i = 0; i < 30; ++i) {
            // Columns of 3 and 4 offsets make the boxes land unevenly on one another, so the heap
            // tumbles and small differences would grow.
            things.push_back(place<BoxCollider>({i % 3 * 0.4f, 1 + i * 1.1f, i % 4 * 0.3f}).object());
            things.back()->add<RigidBody>();
        }
        // Steps the world directly, so frame timing has no influence.
        for (int step = 0; step < 200; ++step)
            Physics::step();
        std::vector<Vec3> positions;
        for (const Ref<Object>& thing : things)
            positions.push_back(thing->position());
        // The positions are copied out before the world is cleared.
        World::clearAll();
        return positions;
    };
    const std::vector<Vec3> first = heap();
    // Compared exactly, without a tolerance.
    EXPECT_EQ(heap(), first);
}

} // namespace
} // namespace kf
