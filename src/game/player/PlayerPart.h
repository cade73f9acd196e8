#pragma once

#include "engine/scene/Component.h"

namespace kf {

class CameraKick;
class ClipPlayer;
class Footsteps;
class FPSPlayer;
class FPSRigidBodyWalker;
class Ironsights;
class PlayerWeapons;
class SmoothMouseLook;

/// The components of the first-person player that its other components work with.
struct PlayerRig {
    Ref<FPSPlayer> player;
    Ref<FPSRigidBodyWalker> walker;
    Ref<Footsteps> footsteps;
    Ref<Ironsights> sights;
    Ref<SmoothMouseLook> look;
    Ref<CameraKick> kick;
    Ref<PlayerWeapons> holder;
    /// The main camera's object, and the clips that sway it.
    Ref<Object> camera;
    Ref<ClipPlayer> cameraClips;
};

/// A component of the first-person player. The scene hands the same rig to each.
class PlayerPart : public Component {
public:
    PlayerRig rig;
};

} // namespace kf
