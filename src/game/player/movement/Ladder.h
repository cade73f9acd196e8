#pragma once

#include "game/player/movement/PlayerZone.h"

namespace kf {

/// The space in front of a ladder. It should reach 0.3 m out from the wall and end level with the floor above.
class Ladder : public PlayerZone {
public:
    bool playClimbingAudio = true;

private:
    void onInside(FPSRigidBodyWalker& walker) override;
    void onLeft(FPSRigidBodyWalker& walker) override;
};

} // namespace kf
