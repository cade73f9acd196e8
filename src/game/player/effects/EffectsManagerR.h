#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <limits>

namespace kf {

/// Places the effects of shots and deaths, from the templates of `GamePlayR::gameRes`.
class EffectsManagerR : public Component {
public:
    /// There is one muzzle fire, so a new shot cuts the last one short.
    void PlayFireEffect(const Object& point);
    /// Each of these two drops a request that comes within 0.2 s of the last effect of its kind.
    void PlayHitWallEffect(Vec3 point);
    void PlayBloodOutEffect(Vec3 point);
    void PlayZombieDieExplosion(Vec3 point);

private:
    Ref<Object> muzzleFire;
    float preHitWallEffect = std::numeric_limits<float>::lowest();
    float prebloodOutEffect = std::numeric_limits<float>::lowest();
};

} // namespace kf
