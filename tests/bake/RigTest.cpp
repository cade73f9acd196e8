/*
 * Tests limb posing and clip sampling on a bare arm of four nodes. The body is moved and turned,
 * so mixing up local and world space makes the reach test fail.
 */
#include "bake/kit/rig/Motion.h"

#include <gtest/gtest.h>

namespace kf::bake {
namespace {

const std::vector<NodeData> Arm{{.name = "Body", .pose = {{1, 2, 3}, fromEuler({20, 70, 10})}},
                                {.name = "Shoulder", .parent = 0},
                                {.name = "Elbow", .parent = 1, .pose = {{0, -0.3f, 0}}},
                                {.name = "Wrist", .parent = 2, .pose = {{0, -0.2f, 0}}}};
constexpr Limb ArmLimb{1, 2, 3};
// The shoulder has no offset of its own, so it sits at the body's position.
constexpr Vec3 Shoulder{1, 2, 3};

TEST(Rig, ALimbReachesItsTargetOrStretchesTowardIt)
{
    // The arm is 0.3 + 0.2 = 0.5 long: the first two targets are within reach, while the one 2
    // away is met at 0.5 along the same line.
    const std::pair<Vec3, Vec3> cases[]{
        {{0, 0, 0.4f}, {0, 0, 0.4f}}, {{-0.1f, 0.1f, -0.1f}, {-0.1f, 0.1f, -0.1f}}, {{2, 0, 0}, {0.5f, 0, 0}}};
    for (const auto& [target, reached] : cases) {
        Posture posture(Arm);
        const Quat grip = fromEuler({10, 20, 30});
        posture.reach(ArmLimb, {Shoulder + target, grip}, -Axis::up);
        EXPECT_LT(glm::distance(posture.world(3).position, Shoulder + reached), 0.001f);
        // A quaternion and its negative are the same turn, hence the absolute value.
        EXPECT_NEAR(std::abs(glm::dot(posture.world(3).rotation, grip)), 1, 1e-5f);
        // The upper arm is 0.3 of 0.5, or 0.6 of the line. Even the stretched arm must keep its
        // elbow a little below it.
        const Vec3 offLine = posture.world(2).position - Shoulder - reached * 0.6f;
        EXPECT_LT(offLine.y, 0) << "the elbow points down";
    }
}

TEST(Rig, EveryClipKeysWhateverMovesInAnyWithFewKeys)
{
    const Motion motions[]{{"slide", 2, [](Posture& posture, float time) { posture.local(1).position.x = time; }},
                           {"rest", 1, [](Posture&, float) {}}};
    const std::vector<ClipData> clips = sampleClips(Arm, motions);
    ASSERT_EQ(clips[0].tracks.size(), 1u);
    // The second clip moves nothing, yet needs a key for the shoulder because the first one moves
    // it.
    ASSERT_EQ(clips[1].tracks.size(), 1u);
    // The motion is linear, so its two ends are enough.
    EXPECT_EQ(clips[0].tracks[0].times, (std::vector<float>{0, 2}));
    EXPECT_EQ(clips[0].tracks[0].values.back().x, 2);
    EXPECT_EQ(clips[1].tracks[0].values, std::vector<Vec4>{Vec4{0}});
}

} // namespace
} // namespace kf::bake
