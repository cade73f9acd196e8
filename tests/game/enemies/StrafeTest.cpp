/*
 * Measures how far the feet of a walking, aiming man slide over the ground in eight directions. In
 * each frame the foot that moved less counts as the planted one, and its movement is added up.
 */
#include "Arena.h"
#include "content/enemies/People.h"
#include "engine/navigation/NavAgent.h"
#include "game/enemies/sniper/GangsterS.h"

namespace kf {
namespace {

using Strafing = Arena;

TEST_F(Strafing, AFootStaysPlantedWhicheverWayAManWalksWhileAiming)
{
    constexpr Vec3 start{0, 0, 6};
    constexpr float speed = 1.8f;
    const Ref<Object> man = content::gangster().instantiate(start, Quat(1, 0, 0, 0));
    // Without his script nothing but the test chooses his clip and destination.
    man->get<GangsterS>()->setEnabled(false);
    man->send(Messages::playAnimByName, "walk_shootfront_AK47");
    NavAgent& agent = *man->get<NavAgent>();
    agent.speed = speed;
    // He must not turn toward his path, or each direction would become a plain walk forward.
    agent.angularSpeed = 0;
    const Ref<Object> left = man->findBelow("LeftFoot"), right = man->findBelow("RightFoot");

    for (float way = 0; way < 360; way += 45) {
        man->setPosition(start);
        agent.setDestination(start + angleAxis(way, Axis::up) * Axis::forward * 10.f);
        seconds(1);
        float slide = 0;
        for (int frame = 0; frame < 60; ++frame) {
            const Vec3 leftWas = left->position(), rightWas = right->position();
            frames(1);
            slide += std::min(horizontalDistance(leftWas, left->position()),
                              horizontalDistance(rightWas, right->position()));
        }
        // The limit is 1.8 / 4 = 0.45 units over the 60 frames.
        EXPECT_LT(slide, speed / 4) << way << " degrees";
    }
}

} // namespace
} // namespace kf
