#include "engine/render/passes/Lighting.h"

#include "engine/render/Light.h"
#include "engine/scene/Object.h"

#include <glm/common.hpp>

#include <algorithm>

namespace kf::render {

namespace {

/// Flashes level off, so that rapid fire flickers on the walls and does not strobe.
float softened(float intensity)
{
    constexpr float limit = 0.7f, halfwayAt = 3;
    return limit * intensity / (intensity + halfwayAt);
}

template <std::size_t count>
std::array<Lamp, count> strongest(const std::vector<Lamp>& lamps, Vec3 point)
{
    // Unlike the light itself this never reaches 0, so a lamp that reaches only the edge of a thing still counts.
    const auto strength = [point](const Lamp& lamp) {
        const Vec3 way = (lamp.position - point) * lamp.inverseRange;
        return (lamp.light.r + lamp.light.g + lamp.light.b) * std::exp2(-4 * glm::length(way));
    };
    std::array<Lamp, count> chosen;
    std::ranges::partial_sort_copy(lamps, chosen, std::greater(), strength, strength);
    return chosen;
}

} // namespace

Lighting::Lighting()
{
    if (const Ref<Environment> environment = Environment::current())
        atmosphere = environment->atmosphere;
    atmosphere.towardSun = normalized(atmosphere.towardSun);

    for (const PointLight* light : PointLight::shown()) {
        if (light->intensity <= 0 || light->range <= 0)
            continue;
        const float brightness = light->baked ? light->intensity : softened(light->intensity);
        lamps.push_back({light->object().position(), 1 / light->range, light->color * brightness});
        if (!light->baked)
            flashes.push_back(lamps.back());
    }
}

std::array<Lamp, Lighting::lampsPerDraw> Lighting::lampsAt(Vec3 point) const
{
    return strongest<lampsPerDraw>(lamps, point);
}

Lamp Lighting::flashAt(Vec3 point) const
{
    return strongest<1>(flashes, point).front();
}

Vec3 Lighting::diffuseLight() const
{
    constexpr float sunShare = 0.6f, darkest = 0.55f;
    return glm::clamp(atmosphere.ambientAbove + atmosphere.sunColor * sunShare, darkest, 1.f);
}

} // namespace kf::render
