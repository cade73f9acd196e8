/*
 * Swaps the current environment's atmosphere when the camera crosses the box's surface, and puts
 * the saved one back on the way out.
 */
#include "game/player/decoration/Murk.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/Object.h"

#include <glm/vector_relational.hpp>

namespace kf {

namespace {

Atmosphere underWater(Atmosphere atmosphere)
{
    constexpr Vec3 water{0.07f, 0.36f, 0.44f};
    atmosphere.fogColor = water;
    // It starts behind the eye, so that the gun in hand is tinted too.
    atmosphere.fogStart = -10;
    atmosphere.fogEnd = 20;
    atmosphere.sky = {.zenith = water, .horizon = water, .clouds = 0};
    return atmosphere;
}

} // namespace

void Murk::onCreate()
{
    box = object().get<BoxCollider>();
}

void Murk::onLateFrame()
{
    // The saved air doubles as the record of which atmosphere is shown, so nothing happens until
    // the eye changes sides. Without this test the water's own haze would be saved as the air.
    if (holdsTheEye() == air.has_value())
        return;
    Atmosphere& shown = Environment::current()->atmosphere;
    if (air)
        shown = *std::exchange(air, std::nullopt);
    else
        air = std::exchange(shown, underWater(shown));
}

bool Murk::holdsTheEye() const
{
    const Ref<Camera> camera = Camera::main();
    if (!camera)
        return false;
    // Measured in the object's own space from the box's centre, so a turned box works too. A point
    // exactly on a face is outside.
    const Vec3 eye = object().pose().localPoint(camera->object().position()) - box->center;
    return glm::all(glm::lessThan(glm::abs(eye), box->size / 2.f));
}

} // namespace kf
