#pragma once

#include "engine/assets/ModelData.h"
#include "engine/render/RunningList.h"
#include "engine/scene/Component.h"

namespace kf {

class PointLight : public Component, public RunningList<PointLight> {
public:
    Vec3 color{1};
    float intensity = 1;
    float range = 10;
    /// Its light is already in the lightmaps, so it only lights what has none.
    bool baked = false;
};

/// The sun, haze and sky of the scene, for as long as it is running.
class Environment : public Component, public RunningList<Environment> {
public:
    static Ref<Environment> current();

    Atmosphere atmosphere;
};

} // namespace kf
