#pragma once

#include "bake/kit/shapes/ModelBuilder.h"

namespace kf::bake {

enum class Gun { AK47, M4, ShotGun };

/// Adds a gun and its muzzle point below `holder`, pointing along +z. Returns the node of its magazine or pump.
int addGun(ModelBuilder& model, Gun gun, int holder, Material finish);

} // namespace kf::bake
