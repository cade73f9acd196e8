/*
 * Does the arithmetic for steps, angles, rotations and blends, working from its arguments alone;
 * smoothDamp also updates a velocity that the caller keeps. Angles come and go in degrees and
 * become radians just around the trigonometry. Directions pass through normalized, and
 * lookRotation relies on its zero result to notice a direction that is missing or parallel to up.
 */
#include "engine/math/Math.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace kf {

namespace {

float positiveDegrees(float radians)
{
    const float angle = degrees(radians);
    if (angle >= 0)
        return angle;
    // Rounding noise just below zero must not read as a full turn.
    return angle > -1e-4f ? 0 : angle + 360;
}

} // namespace

float moveTowards(float from, float to, float maxStep)
{
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep)
{
    const float distance = glm::distance(from, to);
    // Equal points return here before the division by their distance.
    return distance <= maxStep ? to : from + (to - from) * (maxStep / distance);
}

float deltaAngle(float from, float to)
{
    // The remainder is taken to the nearest multiple of 360: from 350 to 10 the difference of -340
    // becomes 20.
    return std::remainder(to - from, 360.f);
}

float blendAngle(float from, float to, float t)
{
    return from + deltaAngle(from, to) * clamp01(t);
}

float smoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime)
{
    // Solves the damped spring exactly over the step, so long frames stay stable. The floor on
    // smoothTime avoids a division by zero.
    const float rate = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-rate * deltaTime);
    const float offset = from - to;
    const float drift = (velocity + rate * offset) * deltaTime;
    const float remaining = (offset + drift) * decay;
    // A change of sign means the target was passed: stop on it and drop the velocity.
    const bool overshoots = remaining * offset < 0;
    velocity = overshoots ? 0 : (velocity - rate * drift) * decay;
    return overshoots ? to : to + remaining;
}

Vec3 normalized(Vec3 v)
{
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : Vec3(0);
}

float angleBetween(Vec3 a, Vec3 b)
{
    // Unlike an arc cosine of the dot product, this needs no unit vectors and stays precise near 0
    // and 180.
    return degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

Quat angleAxis(float angle, Vec3 axis)
{
    return glm::angleAxis(radians(angle), normalized(axis));
}

Quat fromEuler(Vec3 angles)
{
    return glm::angleAxis(radians(angles.y), Axis::up) * glm::angleAxis(radians(angles.x), Axis::right)
           * glm::angleAxis(radians(angles.z), Axis::forward);
}

Vec3 toEuler(Quat rotation)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 &right = axes[0], &up = axes[1], &forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = positiveDegrees(std::atan2(-forward.y, level));
    // Straight up or down, yaw and roll turn about the same line: all of it counts as yaw.
    if (level < 1e-4f)
        return {pitch, positiveDegrees(std::atan2(-right.z, right.x)), 0};
    // The cosine of the pitch scales both arguments of each arc tangent and cancels out.
    return {pitch, positiveDegrees(std::atan2(forward.x, forward.z)), positiveDegrees(std::atan2(right.y, up.y))};
}

Quat lookRotation(Vec3 forward, Vec3 up)
{
    const Vec3 z = normalized(forward);
    if (z == Vec3(0))
        return {1, 0, 0, 0};
    Vec3 x = normalized(glm::cross(up, z));
    // Looking along `up` leaves no sideways direction, so one is made from the world's right axis,
    // or from its up axis when z is nearly along right.
    if (x == Vec3(0))
        x = std::abs(z.x) < 0.9f ? normalized(Axis::right - z * z.x) : normalized(glm::cross(Axis::up, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat slerp(Quat a, Quat b, float t)
{
    return glm::normalize(glm::slerp(a, b, clamp01(t)));
}

Vec3 slerp(Vec3 a, Vec3 b, float t)
{
    t = clamp01(t);
    const float lengthA = glm::length(a);
    const float lengthB = glm::length(b);
    constexpr float tiny = 1e-6f;
    if (lengthA < tiny || lengthB < tiny)
        return blend(a, b, t);
    const Vec3 from = a / lengthA;
    const Vec3 to = b / lengthB;
    const float arc = std::acos(std::clamp(glm::dot(from, to), -1.0f, 1.0f));
    // Nearly parallel vectors would divide by a sine near zero below.
    if (arc < tiny)
        return blend(a, b, t);
    const Vec3 direction = (std::sin((1 - t) * arc) * from + std::sin(t * arc) * to) / std::sin(arc);
    return normalized(direction) * (lengthA + (lengthB - lengthA) * t);
}

Mat4 Pose::matrix() const
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

} // namespace kf
