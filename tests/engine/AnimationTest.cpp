/*
 * Plays small made-up clips on a three-joint figure and reads joint positions to see which clip is
 * playing, how far it has got and how strongly it is blended. The fixture builds one shared model;
 * a test then puts either a ClipPlayer or an Animator on the figure, lets time pass and checks x.
 * Expected values are blends worked out by hand, and those given in frames fit a frame of 1/60 s.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/assets/ModelData.h"
#include "engine/scene/Object.h"
#include "support/EngineTest.h"

namespace kf {
namespace {

/// A figure whose one-second clips slide its joints along x, so that a position tells clip and time.
class AnimationTest : public EngineTest {
protected:
    AnimationTest()
    {
        model->nodes = {{.name = "Hips"}, {.name = "Chest", .parent = 0}, {.name = "Head", .parent = 1}};
        // The tens of x name the clip and the rest gives its time: 10.5 is "shoot" at half a
        // second, 31 the end of "die1". A value in between means a blend.
        addClip("walk", 0, 1);
        addClip("shoot", 10, 11);
        addClip("die0", 20, 21);
        addClip("die1", 30, 31);
        // Negating a quaternion leaves the rotation the same but puts it on the far side of the
        // identity key. Blending the raw numbers would go the long way round, so the sign has to
        // be handled on the way.
        const Quat turn = -angleAxis(90, Axis::up);
        model->clips.push_back(
            {"nod", 1, {{2, Track::Property::Rotation, {0, 1}, {{0, 0, 0, 1}, {turn.x, turn.y, turn.z, turn.w}}}}});
    }

    void addClip(const char* name, float from, float to)
    {
        ClipData clip{name, 1};
        // Hips and Head get tracks and Chest gets none, so the head's local x shows its own track
        // and not the movement of the hips.
        for (const int node : {0, 2}) {
            // The keys are unevenly spaced but their values lie on one straight line, so a wrong
            // choice of key pair or a wrong fraction shows up in x.
            Track& track = clip.tracks.emplace_back(Track{node, Track::Property::Position, {0, 0.1f, 0.2f, 1}});
            for (const float time : track.times)
                track.values.emplace_back(blend(from, to, time), 0, 0, 0);
        }
        model->clips.push_back(clip);
    }

    ClipPlayer& player()
    {
        auto& clips = figure.add<ClipPlayer>();
        clips.addClips(model);
        return clips;
    }

    Animator& animator()
    {
        // The numbers after the state names are the values of "base" and "upper" that select them.
        // "die" mixes two clips by "variant": die0 at 0, die1 at 1. The upper layer is masked to
        // Chest and what hangs below it.
        const AnimatorGraph graph{{
            {"Base", "base", {{"walk", 1, {{"walk"}}}, {"die", 4, {{"die0", 0}, {"die1", 1}}, "variant", false}}},
            {"Upper", "upper", {{"shoot", 0, {{"shoot"}}}}, "Chest"},
        }};
        return figure.add<Animator>(model, std::make_shared<AnimatorGraph>(graph));
    }

    float x() const { return hips.localPosition().x; }

    static constexpr float Close = 0.02f;
    std::shared_ptr<ModelData> model = std::make_shared<ModelData>();
    Object& figure = Object::create("Figure");
    Object& hips = figure.addChild("Hips");
    Object& head = hips.addChild("Chest").addChild("Head");
};

TEST_F(AnimationTest, WrapModesAndSpeedsDecideWhereAClipIs)
{
    struct Case {
        WrapMode mode;
        float speed, after, x;
        bool playing;
    };
    ClipPlayer& clips = player();
    // Once at speed 2 covers 1.4 s in 0.7 s, so it stands at the end, 1, and has stopped. Once at
    // speed -1 starts from the end: 1 - 0.3 = 0.7. PingPong after 1.3 s is 0.3 s into its way
    // back, also 0.7.
    for (const Case& test : {Case{WrapMode::Default, 1, 0.5f, 0.5f, true}, Case{WrapMode::Once, 2, 0.7f, 1, false},
                             Case{WrapMode::Once, -1, 0.3f, 0.7f, true}, Case{WrapMode::Once, -1.5f, 1, 0, false},
                             Case{WrapMode::Loop, 1, 2.3f, 0.3f, true}, Case{WrapMode::Loop, -1, 1.3f, 0.7f, true},
                             Case{WrapMode::PingPong, 1, 1.3f, 0.7f, true}}) {
        // Without the stop, a case would carry on from the time the previous one reached.
        clips.stopPlaying();
        clips.state("walk").wrapMode = test.mode;
        clips.state("walk").speed = test.speed;
        clips.play("walk");
        seconds(test.after);
        EXPECT_NEAR(x(), test.x, Close) << test.speed << " for " << test.after;
        EXPECT_EQ(clips.playing(), test.playing);
    }
    EXPECT_THROW(clips.play("dance"), std::invalid_argument);
}

TEST_F(AnimationTest, ACrossFadeSentEveryFrameNeitherRewindsNorSlows)
{
    ClipPlayer& clips = player();
    clips.state("walk").wrapMode = WrapMode::Loop;
    clips.play("walk");
    const auto send = [&](int count) {
        for (int i = 0; i < count; ++i) {
            clips.crossFade("shoot", 0.4f);
            frames(1);
        }
    };
    send(12);
    // After 12 frames, 0.2 s, the 0.4 s fade is half done: (0.2 + 10.2) / 2 = 5.2. A fade
    // restarted by the repeated calls would stay near the walk.
    EXPECT_NEAR(x(), 5.2f, Close);
    EXPECT_TRUE(clips.playing("walk"));
    send(18);
    EXPECT_NEAR(x(), 10.5f, Close);
    EXPECT_FALSE(clips.playing("walk"));

    // 0.5 s have played, so this takes the clip past its one second and it ends on its last key.
    seconds(0.6f);
    EXPECT_FALSE(clips.playing());
    EXPECT_EQ(x(), 11);
    send(6);
    EXPECT_NEAR(x(), 10.1f, Close) << "a finished clip starts again, at full weight";
}

TEST_F(AnimationTest, AFinishedClipLeavesTheObjectsAloneAndALoopFadesInFromIt)
{
    ClipPlayer& clips = player();
    clips.play("shoot");
    seconds(1.1f);
    // A finished clip no longer writes to its joints, so a position set by hand stays.
    hips.setLocalPosition({-7, 0, 0});
    frames(2);
    EXPECT_EQ(x(), -7);

    clips.state("walk").wrapMode = WrapMode::Loop;
    clips.crossFade("walk", 0.4f);
    seconds(0.2f);
    // The fade starts from the finished clip's last pose, 11, and not from the -7 set by hand.
    // Halfway through, the loop is at 0.2.
    EXPECT_NEAR(x(), (11 + 0.2f) / 2, Close);
}

TEST_F(AnimationTest, RotationsTakeTheShortWayAndWhatAClipOmitsRests)
{
    ClipPlayer& clips = player();
    // Moves the hips away from rest first. "nod" has no position track, so x can only be 0 again
    // if joints it omits are put back.
    clips.play("shoot");
    frames(1);
    clips.play("nod");
    seconds(0.5f);
    EXPECT_NEAR(head.localEuler().y, 45, 0.1f);
    EXPECT_EQ(x(), 0);
}

TEST_F(AnimationTest, AValueFollowsItsCurveAndReturnsWhenAnotherClipTakesOver)
{
    float roll = 0;
    ClipPlayer& clips = player();
    // The curve rises to 8 in one second, giving 4 after half of it, and 2 a quarter second after
    // the rewind.
    clips.addClip("kick", 1, {{Curve{{{0, 0}, {1, 8}}}, [&](float value) { roll = value; }}});
    clips.play("kick");
    seconds(0.5f);
    EXPECT_NEAR(roll, 4, Close);
    clips.rewind("kick");
    seconds(0.25f);
    EXPECT_NEAR(roll, 2, Close);
    clips.crossFade("walk");
    seconds(0.5f);
    EXPECT_EQ(roll, 0);
}

TEST_F(AnimationTest, AnAnimatorEntersAStateOnceAndHoldsTheChosenDeath)
{
    Animator& machine = animator();
    seconds(1.5f);
    EXPECT_TRUE(machine.inState(0, "Base.walk"));
    EXPECT_NEAR(x(), 0.5f, Close);

    // "base" stays at 4 from here on. If the state were entered again in each frame, its time
    // could not reach 2 below.
    machine.setInteger("base", 4);
    machine.setFloat("variant", 1);
    frames(1);
    EXPECT_TRUE(machine.inState(0, "Base.die"));
    EXPECT_LT(x(), 5) << "it fades";
    seconds(2);
    // Normalized time keeps counting past the end, while the pose holds the clip's last key.
    EXPECT_NEAR(machine.normalizedTime(0), 2, Close);
    EXPECT_EQ(x(), 31);

    // The mix still follows the parameter after both clips have ended: 0.75 * 21 + 0.25 * 31 =
    // 23.5.
    machine.setFloat("variant", 0.25f);
    frames(1);
    EXPECT_NEAR(x(), 23.5f, Close);
    EXPECT_THROW(machine.setFloat("varaint", 0), std::invalid_argument);
}

TEST_F(AnimationTest, TheUpperLayerMovesOnlyWhatIsBelowItsMask)
{
    Animator& machine = animator();
    machine.setLayerWeight(1, 1);
    seconds(0.1f);
    // The layer's weight is still fading in: the walk is at 0.1 and the shot at 10.1, so halfway
    // gives 5.1.
    EXPECT_NEAR(head.localPosition().x, 5.1f, Close);
    seconds(0.4f);
    EXPECT_NEAR(head.localPosition().x, 10.5f, Close);
    // Hips lie above the mask's root, so they show the walk alone.
    EXPECT_NEAR(x(), 0.5f, Close);

    machine.setLayerWeight(1, 0);
    seconds(0.3f);
    EXPECT_NEAR(head.localPosition().x, 0.8f, Close);
}

} // namespace
} // namespace kf
