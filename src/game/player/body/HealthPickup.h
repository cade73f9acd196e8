#pragma once

#include "engine/audio/Audio.h"

#include <string>

namespace kf {

/// A first-aid box for the use key.
class HealthPickup : public Component {
public:
    float healthToAdd = 25;
    bool removeOnUse = true;
    AudioClip pickupSound, fullSound;
    /// The sprite that the reticle shows for it, if not the usual one.
    std::string healthPickupReticle;

    HealthPickup();

    void PickUpItem();
};

} // namespace kf
