#include "game/enemies/roles/Strafe.h"

#include "engine/navigation/NavAgent.h"
#include "engine/scene/Time.h"

namespace kf {

namespace {

constexpr float leastSpeed = 0.5f;
/// A man who aims has his chest turned to the right, and his legs swing about that.
constexpr float easiestTwist = 15;
/// Degrees by which he keeps stepping the way he does, so that a sideways walk does not waver between the two.
constexpr float reluctance = 8;
constexpr float twistPerSecond = 480;
constexpr float stridePerSecond = 8;

} // namespace

void Strafe::onCreate()
{
    agent = object().getInParents<NavAgent>();
    pelvis = {object().findBelow("Pelvis")};
    legs = {Leg{{object().findBelow("LeftUpperLeg")}, {object().findBelow("LeftFoot")}},
            Leg{{object().findBelow("RightUpperLeg")}, {object().findBelow("RightFoot")}}};
}

// Clips that stand still do not write their pose again, and the turns would add up.
void Strafe::onFrame()
{
    if (!std::exchange(bent, false))
        return;
    for (const Joint* joint : {&pelvis, &legs[0].thigh, &legs[0].foot, &legs[1].thigh, &legs[1].foot})
        joint->object->setLocalRotation(joint->animated);
}

void Strafe::onLateFrame()
{
    followTheWay();
    bent = twist != 0 || stride != 1;
    if (bent)
        bend();
}

void Strafe::followTheWay()
{
    const Vec3 velocity = glm::conjugate(object().rotation()) * (agent ? flattened(agent->velocity()) : Vec3{0});
    const float way = glm::length(velocity) < leastSpeed ? 0 : degrees(std::atan2(velocity.x, velocity.z));
    backwards = std::abs(deltaAngle(easiestTwist, way)) > 90 + (backwards ? -reluctance : reluctance);
    twist = moveTowards(twist, deltaAngle(backwards ? 180 : 0, way), twistPerSecond * Time::delta());
    stride = moveTowards(stride, backwards ? -1 : 1, stridePerSecond * Time::delta());
}

void Strafe::bend()
{
    const Quat turn = angleAxis(twist, Axis::up);
    turnTo(pelvis, turn * pelvis.object->rotation());

    const Vec3 ahead = turn * object().forward();
    for (auto& [thigh, foot] : legs) {
        const Vec3 reach = normalized(foot.object->position() - thigh.object->position());
        const Vec3 wanted = normalized(reach + ahead * (glm::dot(reach, ahead) * (stride - 1)));
        const Quat sole = foot.object->rotation();
        turnTo(thigh, Quat(reach, wanted) * thigh.object->rotation());
        turnTo(foot, sole);
    }
}

void Strafe::turnTo(Joint& joint, Quat rotation)
{
    joint.animated = joint.object->localRotation();
    joint.object->setRotation(rotation);
}

} // namespace kf
