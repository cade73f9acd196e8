#pragma once

#include "engine/assets/ModelData.h"
#include "engine/platform/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace kf {

/// The objects and templates of a match scene.
class GameResR : public Component {
public:
    /// The weapons in hand by `GUNS` value, and the maps by position; only the scene's own map is there.
    std::vector<Ref<Object>> weapons;
    std::vector<Ref<Object>> maps;
    Template hitWallEffect;
    Template bloodOutEffectGreen;
    Template bloodOutEffectRed;
    Template playerbloodOutEffect;
    /// Muzzle fire: an object with a particle system that plays on demand.
    Template fireEffect;
    Template zombieDieExplosion;
    Template decoy;
    /// The tracer of an enemy's shot.
    Template lineEf;
    /// The thrown grenade.
    Template bombalone;
    Sky skybox1;

private:
    void onDestroy() override { Log::info("GameResR Destroy"); }
};

} // namespace kf
