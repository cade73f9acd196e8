#pragma once

#include "engine/scene/Component.h"

namespace kf {

class PlayerR;

/// Holds the player's profile. As a component it is the older first-person controller, which no shipped scene drives.
class PlayerRManager : public Component {
public:
    /// Null until the registry's first start-up, and never replaced after it.
    static inline PlayerR* player = nullptr;
    static PlayerR* GetPlayer() { return player; }

    bool bSight = false;
};

} // namespace kf
