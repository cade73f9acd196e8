/*
 * Keeps the angles that a view should reach apart from the lag it still has. turn() adds a drag to
 * both, and follow() shrinks the lag and returns the rotation. takeCharge() comes first, since it
 * sets the rotation they count from.
 */
#include "game/player/camera/LookAngles.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "game/core/GameR.h"

#include <algorithm>

namespace kf {

float LookAngles::ClampAngle(float angle, float min, float max)
{
    return std::clamp(std::fmod(angle, 360.f), min, max);
}

float LookAngles::degreesPerPixel()
{
    constexpr float perDegreeOfView = 0.0167f;
    return GameR::sensitivityValue * Camera::main()->fieldOfView * perDegreeOfView;
}

void LookAngles::takeCharge(Object& view)
{
    originalRotation = view.localRotation();
    if (const Ref<RigidBody> body = view.get<RigidBody>())
        body->freezeRotation = true;
}

void LookAngles::turn(Vec2 degrees)
{
    const float pitch = ClampAngle(rotationY + degrees.y, minimumY, maximumY);
    // Only the pitch left after clamping counts: at 80 with a limit of 85, a drag of 10 adds 5.
    lag += Vec2(degrees.x, pitch - rotationY);
    // Wrapping 370 to 10 causes no spin, because the lag holds differences.
    rotationX = ClampAngle(rotationX + degrees.x, -360, 360);
    rotationY = pitch;
}

float LookAngles::blendShare(float smoothSpeed, float seconds)
{
    // The time scale must be above 0.
    return smoothSpeed * seconds * 60 / Time::scale();
}

Quat LookAngles::follow(float share)
{
    // A share of 0.35 leaves 6.5 of 10 degrees.
    lag *= 1 - clamp01(share);
    const Vec3 origin = toEuler(originalRotation);
    return fromEuler({origin.x - (rotationY - lag.y), origin.y + rotationX - lag.x, 0});
}

} // namespace kf
