#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <span>

namespace kf {

/// A thrown grenade, which explodes at its first touch.
class Bomb : public Component {
public:
    /// The explosion.
    Template bombBz;

    Bomb();

    /// A body shot for each of `objs` within the selected grenade's radius, through walls too.
    void ApplyDamageObjs(std::span<const Ref<Object>> objs);

private:
    void explode();

    bool bDestroyed = false;
};

/// Marks a grenade.
class BombR : public Component { };

} // namespace kf
