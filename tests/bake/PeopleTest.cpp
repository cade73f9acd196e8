/*
 * Poses the baked people at chosen moments of their clips and measures joints: loops must close,
 * the dead must lie low, and feet and hands must be where the game's movement and guns need them.
 * Each test picks clips by a pattern on their names, and forClips runs its check over all the
 * people.
 */
#include "bake/kit/trace/PosedModel.h"

#include <gmock/gmock.h>

#include <functional>

namespace kf::bake {
namespace {

using testing::ContainsRegex;
using testing::Value;

/// The baked people, clip by clip.
class People : public testing::Test {
protected:
    // Runs the check on clips whose name matches the pattern or, with matching false, on all the
    // others. It sets name and model before each check, and the checks read them through at() and
    // size().
    void forClips(const char* pattern, bool matching, const std::function<void(const ClipData&)>& check)
    {
        int checked = 0;
        for (const char* person :
             {"gangster", "gunman", "hostage", "zombie1", "zombie2", "zombie3", "brute1", "boss1"}) {
            name = person;
            model = loadModel("people/" + name);
            for (const ClipData& clip : model->clips) {
                if (Value(clip.name, ContainsRegex(pattern)) != matching)
                    continue;
                SCOPED_TRACE(name + ": " + clip.name);
                check(clip);
                ++checked;
            }
        }
        // A pattern that selects nothing would otherwise pass unnoticed.
        EXPECT_GT(checked, 0);
    }

    PosedModel at(const ClipData& clip, float time) const { return PosedModel(*model, {clip.name, time}); }
    // Dividing a height by this lets one tolerance fit people of different scale.
    float size() const { return model->nodes.front().pose.scale.y; }

    std::string name;
    std::shared_ptr<const ModelData> model;
};

TEST_F(People, LoopsEndAsTheyBegin)
{
    // These clips play to an end and do not loop, so their last pose may differ from the first.
    forClips("^die|^death|reload|^up$", false, [](const ClipData& clip) {
        for (const Track& track : clip.tracks)
            EXPECT_LT(glm::distance(track.values.front(), track.values.back()), 0.005f) << "node " << track.node;
    });
}

TEST_F(People, TheDeadLieOnTheGround)
{
    forClips("^die|^death", true, [&](const ClipData& clip) {
        const PosedModel body = at(clip, clip.length);
        // Each joint may lie between 0 and 0.3 of the person's scale above the ground.
        for (const char* joint : {"Hips", "Head", "LeftHand", "RightHand", "LeftLowerLeg", "RightFoot"})
            EXPECT_NEAR(body.poseOf(joint).position.y / size(), 0.15f, 0.15f) << joint;
    });
}

TEST_F(People, TheLivingKeepTheirHeadsAboveLowCover)
{
    forClips("^die|^death|^down$|^up$", false, [&](const ClipData& clip) {
        constexpr Vec3 MiddleOfSkull{0, 0.08f, 0};
        // This height is not divided by size(), so small people have to reach it as well.
        EXPECT_GT(at(clip, clip.length / 2).poseOf("Head").point(MiddleOfSkull).y, 1.15f);
    });
}

TEST_F(People, APlantedFootKeepsPaceWithTheGround)
{
    forClips("^walk|^run|_walk_", true, [&](const ClipData& clip) {
        // Turns seconds of play into clip time: at double pace, 0.067 s into the step is read at
        // 0.134 in the clip.
        const float playedAt = Value(clip.name, ContainsRegex("^run_shoot(front|up)")) ? 2 : 1;
        const float speed = clip.name.starts_with("run") ? 3.5f : name.starts_with("boss") ? 2 : 1.75f;
        const float from = speed > 3 ? 0.067f : 0.14f, span = 0.04f;
        const Vec3 before = at(clip, from * playedAt).poseOf("LeftFoot").position;
        const Vec3 after = at(clip, (from + span) * playedAt).poseOf("LeftFoot").position;
        // A planted foot has to move back as fast as the body moves forward, or it slides. At 3.5
        // it covers 0.14 in the span of 0.04 s, and 6 percent either way is allowed.
        EXPECT_NEAR((before.z - after.z) / span, speed, 0.06f * speed);
        EXPECT_NEAR(after.y / size(), 0.085f, 0.01f);
    });
}

TEST_F(People, ShootersAimAheadWithBothHandsAndUnturnedHips)
{
    forClips("shoot|stoot", true, [&](const ClipData& clip) {
        const PosedModel shooter = at(clip, 0.9f * clip.length);
        const Pose& gun = shooter.poseOf("AK47");
        EXPECT_LT(angleBetween(flattened(gun.rotation * Axis::forward), Axis::forward), 2);
        EXPECT_LT(glm::distance(shooter.poseOf("LeftHand").position, gun.point({0, 0, 0.25f})), 0.13f);
        // The w of a rotation is the cosine of half its angle, so this allows a turn of about 1.6
        // degrees.
        EXPECT_NEAR(shooter.poseOf("Hips").rotation.w, 1, 1e-4f);
    });
}

} // namespace
} // namespace kf::bake
