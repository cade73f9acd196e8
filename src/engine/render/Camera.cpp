/*
 * Converts between pixels and the world for a camera looking along its own +z. Both directions
 * share `halfExtent`, half the view's size at depth 1.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Application.h"

namespace kf {

namespace {

Vec2 halfScreen()
{
    return Vec2(Screen::width, Screen::height) / 2.f;
}

} // namespace

Ref<Camera> Camera::main()
{
    for (Camera* camera : shown()) {
        if (!camera->overlay)
            return camera;
    }
    return nullptr;
}

Vec2 Camera::halfExtent() const
{
    // At 1280 by 720 and 90 degrees this is about (1.78, 1): the angle spans the height.
    return halfScreen() / halfScreen().y * std::tan(radians(fieldOfView) / 2);
}

Ray Camera::screenPointToRay(Vec2 pixel) const
{
    const Vec3 direction{(pixel / halfScreen() - 1.f) * halfExtent(), 1};
    return {object().position(), object().rotation() * glm::normalize(direction)};
}

Vec3 Camera::worldToScreen(Vec3 point) const
{
    constexpr float leastDepth = 1e-6f;
    const Vec3 seen = glm::conjugate(object().rotation()) * (point - object().position());
    // Keeps the division finite in the camera's plane; the result's z stays the true depth,
    // negative behind.
    const float depth = std::abs(seen.z) < leastDepth ? leastDepth : seen.z;
    return {(Vec2(seen) / (halfExtent() * depth) + 1.f) * halfScreen(), seen.z};
}

} // namespace kf
