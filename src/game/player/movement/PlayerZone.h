#pragma once

#include "engine/scene/Component.h"

namespace kf {

class Collider;
class FPSRigidBodyWalker;

/// On an object with a trigger: acts on the player in each physics step that the player is inside.
class PlayerZone : public Component {
protected:
    PlayerZone();

private:
    virtual void onInside(FPSRigidBodyWalker& walker) = 0;
    virtual void onLeft(FPSRigidBodyWalker& walker) = 0;
};

} // namespace kf
