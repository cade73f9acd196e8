#pragma once

// Space is left-handed: x right, y up, z forward. Lengths are metres and angles are degrees unless a name says radians.

#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cmath>
#include <cstdint>

namespace kf {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
/// Red, green, blue and alpha from 0 to 1.
using Color = glm::vec4;

inline constexpr float Pi = 3.14159265358979f;

namespace Axis {
inline constexpr Vec3 right{1, 0, 0};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 forward{0, 0, 1};
} // namespace Axis

namespace Colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color grey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color red{1, 0, 0, 1};
inline constexpr Color green{0, 1, 0, 1};
} // namespace Colors

/// The colour written 0xRRGGBB.
constexpr Color rgb(std::uint32_t hex, float alpha = 1)
{
    return {float(hex >> 16 & 255) / 255, float(hex >> 8 & 255) / 255, float(hex & 255) / 255, alpha};
}

constexpr float radians(float degrees)
{
    return degrees * (Pi / 180);
}
constexpr float degrees(float radians)
{
    return radians * (180 / Pi);
}
constexpr float clamp01(float value)
{
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// From `a` at 0 to `b` at 1; `t` is clamped to that range, as in every blend here.
template <class T>
constexpr T blend(const T& a, const T& b, float t)
{
    return a + (b - a) * clamp01(t);
}

float moveTowards(float from, float to, float maxStep);
Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep);
/// The shortest turn from one angle to another, -180 to 180.
float deltaAngle(float from, float to);
float blendAngle(float from, float to, float t);
/// Critically damped approach that takes about `smoothTime` seconds. `velocity` is its state between calls.
float smoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);

/// The unit vector, or zero for a vector too short to have a direction.
Vec3 normalized(Vec3 v);
constexpr Vec3 flattened(Vec3 v)
{
    return {v.x, 0, v.z};
}
inline float horizontalDistance(Vec3 a, Vec3 b)
{
    return glm::length(flattened(a - b));
}
float angleBetween(Vec3 a, Vec3 b);

Quat angleAxis(float angle, Vec3 axis);
/// Pitch (x, positive looks down), yaw (y) and roll (z), applied roll, pitch, yaw.
Quat fromEuler(Vec3 angles);
/// The same three angles, each 0 to 360.
Vec3 toEuler(Quat rotation);
/// The rotation whose forward axis is `forward`; no rotation for a zero vector.
Quat lookRotation(Vec3 forward, Vec3 up = Axis::up);
/// Spherical blend along the shorter arc.
Quat slerp(Quat a, Quat b, float t);
/// Spherical blend of two vectors: the direction turns along the arc between them while the length blends.
Vec3 slerp(Vec3 a, Vec3 b, float t);

/// A position, rotation and scale.
struct Pose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};

    Vec3 point(Vec3 local) const { return position + rotation * (scale * local); }
    Vec3 localPoint(Vec3 point) const { return glm::conjugate(rotation) * (point - position) / scale; }
    /// `child` placed in this pose. Scales multiply per axis, so nothing shears.
    Pose operator*(const Pose& child) const
    {
        return {point(child.position), rotation * child.rotation, scale * child.scale};
    }
    Mat4 matrix() const;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
};

/// A rectangle from its corner with the lowest coordinates.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 corner() const { return {x, y}; }
    Vec2 size() const { return {width, height}; }
    Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool operator==(const Rect&) const = default;
};

} // namespace kf
