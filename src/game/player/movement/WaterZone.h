#pragma once

#include "game/player/movement/PlayerZone.h"

namespace kf {

/// A body of water, whose surface is the top of the box trigger on its object. From a depth of 1.7 m the player swims.
class WaterZone : public PlayerZone {
    void onInside(FPSRigidBodyWalker& walker) override;
    void onLeft(FPSRigidBodyWalker& walker) override;
};

} // namespace kf
