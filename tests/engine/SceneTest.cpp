/*
 * Checks how objects and components live, and with them time, messages, routines, scene loading,
 * transforms, random numbers and input. Witness and Script components report their calls through
 * tell(), which appends to one shared string. Tests move the engine on with frames(), seconds() or
 * Engine::frame() and compare the string with the expected order of calls. Since told() also
 * empties it, each comparison covers what happened since the last one.
 */
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

#include <set>

namespace kf {

namespace {

/// The calls so far, separated by blanks.
std::string story;

std::string told()
{
    // Hands over the text and leaves the string empty in one step.
    return std::exchange(story, {});
}

void tell(const std::string& event)
{
    story += (story.empty() ? "" : " ") + event;
}

// The two messages share a name and differ in argument type, so a lookup by name alone would mix
// them up.
constexpr Message<bool> HitMessage{"ApplyDamage"};
constexpr Message<float> DamageMessage{"ApplyDamage"};

/// Tells of its life.
struct Witness : Component {
    explicit Witness(int turn = 0) : turn(turn)
    {
        listen(HitMessage, [this](bool head) { say(head ? "head" : "body"); });
    }

    void say(const char* event) const { tell(object().name + "." + event); }
    // A lower number goes first: -1 puts a child ahead of its parent in the copy test.
    int order() const override { return turn; }
    void onCreate() override { say("create"); }
    void onEnable() override { say("enable"); }
    void onStart() override { say("start"); }
    void onDisable() override { say("disable"); }
    void onDestroy() override { say("destroy"); }

    int turn;
};

struct Script : Component {
    // Each call starts as an empty lambda, because calling an empty std::function throws. A test
    // replaces only those it needs.
    std::function<void()> create = [] {}, step = [] {}, frame = [] {}, late = [] {}, gui = [] {};

    void onCreate() override { create(); }
    void onStep() override { step(); }
    void onFrame() override { frame(); }
    void onLateFrame() override { late(); }
    void onGui() override { gui(); }
};

// Counts once before the first wait, as the wait is the loop's step: with 1 second it counts at 0,
// 1, 2 and so on. The counter is held by pointer and must outlive the routine.
Routine countEvery(float seconds, bool realTime, int* count)
{
    for (;; co_await (realTime ? Wait::realSeconds : Wait::seconds)(seconds))
        ++*count;
}

class Scene : public EngineTest {
protected:
    /// Without what the last test's objects told as they went.
    Scene() { story.clear(); }

    static Script& script() { return Object::create("script").add<Script>(); }
};

TEST_F(Scene, HandlesToWhatIsDestroyedReadAsNoneFromTheEndOfTheFrame)
{
    const Ref<Object> parent = Object::create("parent");
    const Ref<Script> part = parent->addChild("child").add<Script>();
    parent->destroy();
    // Destruction waits for the end of the frame, so both handles still work here.
    EXPECT_TRUE(parent && part);

    frames(1);
    // New objects may take the places just freed, and the old handles must not come to mean them.
    for (int i = 0; i < 8; ++i)
        script();
    EXPECT_FALSE(parent);
    EXPECT_FALSE(part);
}

TEST_F(Scene, UsingAnEmptyHandleLogsOneErrorAndTheFrameGoesOn)
{
    Log::setListener([](Log::Level, std::string_view line) { tell(std::string(line)); });
    // The search finds nothing, so the arrow is used on an empty handle. The error must name the
    // component type and the object whose call was running.
    Object::create("culprit").add<Script>().frame = [] { Object::findWithTag("Missing")->setActive(false); };
    script().frame = [] { tell("next"); };
    expectErrors(1);
    frames(1);
    EXPECT_NE(story.find("Script on \"culprit\""), story.npos) << story;
    EXPECT_TRUE(story.ends_with("next"));
}

TEST_F(Scene, ACopyIsBuiltWholeThenCreatedInStatedOrderAndStartedLater)
{
    const Template pair{"a", [](Object& a) {
                            a.add<Witness>();
                            a.addChild("b").add<Witness>(-1);
                            // The capture refers to the object itself, not to the builder's
                            // parameter, so it is still good when onCreate runs later.
                            a.add<Script>().create = [&a] { tell(fmt::format("x={}", a.position().x)); };
                            Object& hidden = a.addChild("hidden");
                            hidden.add<Witness>();
                            hidden.setActive(false);
                        }};
    Object& copy = pair.instantiate(Vec3(3, 0, 0));
    // The child comes first through its order of -1. The x of 3 shows that the position was set
    // before any onCreate ran, and the inactive child has told nothing yet.
    EXPECT_EQ(told(), "b.create b.enable a.create a.enable x=3");
    frames(1);
    EXPECT_EQ(told(), "b.start a.start");

    // An object built inactive gets its onCreate on first being activated, not when the copy is
    // made.
    copy.find("hidden")->setActive(true);
    frames(1);
    EXPECT_EQ(told(), "hidden.create hidden.enable hidden.start");
}

TEST_F(Scene, AnObjectDestroyedOnCreationNeverStarts)
{
    const Template doomed{"a", [](Object& a) {
                              a.add<Witness>();
                              a.add<Script>().create = [&a] { a.destroy(); };
                          }};
    doomed.instantiate();
    frames(1);
    // The Witness was already enabled when the Script destroyed the object, so it is disabled and
    // destroyed in turn but gets no start.
    EXPECT_EQ(told(), "a.create a.enable a.disable a.destroy");
}

TEST_F(Scene, TagsSeeOnlyActiveObjectsButPathsAndComponentsSeeAll)
{
    Object& root = Object::create("root");
    Object& leaf = root.addChild("Map2").addChild("FreePoint");
    leaf.add<Script>();
    leaf.setTag("Gangsters");
    // An object has one tag, so this replaces the first.
    leaf.setTag("GangstersDeath");
    EXPECT_FALSE(Object::findWithTag("Gangsters"));
    EXPECT_EQ(Object::findWithTag("GangstersDeath").get(), &leaf);

    // Turning off the parent is enough to hide the leaf from tag searches, though the leaf itself
    // was not touched.
    root.find("Map2")->setActive(false);
    EXPECT_TRUE(Object::findAllWithTag("GangstersDeath").empty());
    EXPECT_EQ(root.find("Map2/FreePoint").get(), &leaf);
    EXPECT_TRUE(root.getInChildren<Script>());
}

TEST_F(Scene, MessagesMatchOnNameAndArgumentType)
{
    Object& root = Object::create("root");
    Object& head = root.addChild("head");
    root.add<Witness>();
    // Drops the create and enable calls, so the next comparison holds messages only.
    told();

    // send() looks at the object itself, and the listener sits on its parent; sendUpwards() goes
    // on to the parents.
    EXPECT_FALSE(head.send(HitMessage, true));
    EXPECT_FALSE(head.sendUpwards(DamageMessage, 5));
    EXPECT_TRUE(head.sendUpwards(HitMessage, true));
    EXPECT_EQ(told(), "root.head");

    expectErrors(1);
    head.sendRequired(HitMessage, false);
}

TEST_F(Scene, AFrameRunsItsPhasesInOrderAndClampsAStall)
{
    Script& all = script();
    all.step = [] { tell("step"); };
    all.frame = [] { tell("frame"); };
    all.late = [] { tell("late"); };
    all.gui = [] { tell("gui"); };
    all.after(0, [] { tell("delayed"); });
    Engine::frame(0.045f);
    // 0.045 seconds hold two fixed steps but one of each call made per frame. A call delayed by 0
    // runs in the same frame, after onFrame and before onLateFrame.
    EXPECT_EQ(told(), "step step frame delayed late gui");

    Engine::frame(30);
    // The stalled frame moves game time by just 0.1, to 0.045 + 0.1 = 0.145, while real time takes
    // in all 30 seconds.
    EXPECT_NEAR(Time::now(), 0.145f, 1e-4f);
    EXPECT_NEAR(Time::real(), 30.045f, 1e-3f);
}

TEST_F(Scene, DelayedCallsStackFireOnInactiveObjectsAndDieWithTheirComponent)
{
    Script &hidden = script(), &dying = script();
    hidden.after("twice", 0.5f, [] { tell("second"); });
    // The same name does not replace the earlier call. Both stay, and the shorter delay fires
    // first although it was added second.
    hidden.after("twice", 0.2f, [] { tell("first"); });
    hidden.after("never", 0.1f, [] { tell("cancelled"); });
    hidden.cancel("never");
    hidden.object().setActive(false);
    dying.after(0.3f, [] { tell("dead"); });
    dying.destroy();

    seconds(1);
    EXPECT_EQ(told(), "first second");
}

TEST_F(Scene, RoutinesRunAtOnceStopByNameAndEndForGoodWhenDeactivated)
{
    Script& owner = script();
    int named = 0, other = 0;
    owner.start("named", countEvery(1, false, &named));
    owner.start(countEvery(1, false, &other));
    EXPECT_EQ(named, 1);

    owner.stop("named");
    seconds(1.5f);
    owner.object().setActive(false);
    owner.object().setActive(true);
    seconds(3);
    EXPECT_EQ(named, 1);
    // The count is 1 at the start and 2 after one second. Deactivation then ends the routine, so
    // the 3 seconds after reactivation add nothing.
    EXPECT_EQ(other, 2);
}

TEST_F(Scene, AtTimeScaleZeroOnlyFrameCallsAndRealWaitsGoOn)
{
    Script& owner = script();
    int inGameTime = 0, inRealTime = 0, frameCalls = 0;
    owner.step = [] { tell("step"); };
    owner.frame = [&] { ++frameCalls; };
    owner.after(0.1f, [] { tell("delayed"); });
    owner.start(countEvery(0.4f, false, &inGameTime));
    owner.start(countEvery(0.4f, true, &inRealTime));

    Time::setScale(0);
    seconds(1);
    EXPECT_EQ(told(), "");
    EXPECT_EQ(frameCalls, 60);
    EXPECT_EQ(inGameTime, 1);
    // The real-time routine counts at 0, 0.4 and 0.8 seconds. The one in game time has only its
    // count from the start.
    EXPECT_EQ(inRealTime, 3);
}

TEST_F(Scene, AHeldLoadWaitsAndTheOldSceneGoesBeforeTheNewOneComes)
{
    Scenes::add({"first", [] {
                     Object::create("old").add<Witness>();
                     Object::create("kept").keepAcrossScenes();
                 }});
    Scenes::add({"second", [] { Object::create("new").add<Witness>(); }, {[] { tell("preload"); }}});
    Scenes::load(0);
    frames(1);
    told();

    const auto load = Scenes::loadAsync("second");
    // Set before the first frame of loading, so the new scene cannot come in yet. Preloading still
    // runs, and progress halts at 0.9.
    load->allowActivation = false;
    seconds(1);
    EXPECT_EQ(told(), "preload");
    EXPECT_FLOAT_EQ(load->progress, 0.9f);

    load->allowActivation = true;
    frames(1);
    EXPECT_EQ(told(), "old.disable old.destroy new.create new.enable new.start");
    EXPECT_TRUE(load->done && Object::findNamed("kept"));
    // The time since loading starts again with the new scene, while game time runs on.
    EXPECT_LT(Time::sinceSceneLoad(), 0.1f);
    EXPECT_GT(Time::now(), 1);
}

TEST_F(Scene, SpaceIsLeftHandedAndReparentingKeepsThePlace)
{
    Object& parent = Object::create("parent");
    parent.setLocalPose({{1, 2, 3}, fromEuler({0, 90, 0}), Vec3(2)});
    Object& child = parent.addChild("child");
    child.setLocalPosition(Axis::forward);
    child.setLocalEuler({30, 0, -10});
    // The parent's quarter turn points the child's forward along +x and its scale doubles the
    // length: 1 + 2 = 3. The child's own tilt of 30 degrees lowers its forward direction.
    EXPECT_LT(glm::distance(child.position(), Vec3(3, 2, 3)), 1e-5f);
    EXPECT_LT(child.forward().y, 0);

    child.setParent(nullptr);
    EXPECT_LT(glm::distance(child.localPosition(), Vec3(3, 2, 3)), 1e-5f);
    // With no parent, local and world angles agree: the parent's 90 is now the child's own, and
    // -10 reads as 350.
    EXPECT_LT(glm::distance(child.euler(), Vec3(30, 90, 350)), 1e-2f);
}

TEST_F(Scene, RandomRangesAcceptReversedBoundsAndLeaveOutTheSecond)
{
    std::set<int> up, down;
    // With three possible values, 200 draws make it all but impossible to miss one by chance.
    for (int i = 0; i < 200; ++i) {
        up.insert(Random::integer(2, 5));
        down.insert(Random::integer(1, -2));
    }
    EXPECT_EQ(up, (std::set{2, 3, 4}));
    EXPECT_EQ(down, (std::set{-1, 0, 1}));
}

TEST_F(Scene, ATouchOrKeyShorterThanAFrameIsSeenDownAndThenUp)
{
    // All five events arrive before a single frame has run, so the engine has to spread them: down
    // in the first frame, up in the second, gone in the third.
    InputFeed::fingerDown(7, {10, 10});
    InputFeed::fingerMove(7, {14, 10});
    InputFeed::fingerUp(7);
    InputFeed::key(Key::Escape, true);
    InputFeed::key(Key::Escape, false);

    frames(1);
    ASSERT_EQ(Input::touches().size(), 1u);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Began);
    EXPECT_TRUE(Input::pressed(Key::Escape));
    frames(1);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Ended);
    // The movement from 10 to 14 is not lost; it comes with the frame that ends the touch.
    EXPECT_EQ(Input::touches()[0].delta, Vec2(4, 0));
    EXPECT_FALSE(Input::held(Key::Escape));
    frames(1);
    EXPECT_TRUE(Input::touches().empty());
}

} // namespace

} // namespace kf
