#pragma once

#include "engine/audio/Audio.h"

namespace kf {

/// A first-aid box for the use key.
class HealthPickup : public Component {
public:
    float healthToAdd = 25;
    bool removeOnUse = true;
    AudioClip pickupSound, fullSound;

    HealthPickup();

    void PickUpItem();
};

} // namespace kf
