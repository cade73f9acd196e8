#pragma once

#include "engine/scene/Ref.h"
#include "game/enemies/AnimatorState.h"

namespace kf {

class Hostage;

/// The hostage's counterpart of a gunman's `TAnimIndex`. A hostage's moves all follow from his state, so it holds
/// nothing.
struct HAnimIndex { };

/// Drives a hostage's animator.
class HLocomotion {
public:
    static constexpr AnimatorState up{"Base Layer.up", 0};
    static constexpr AnimatorState down{"Base Layer.down", 1};
    static constexpr AnimatorState stand{"Base Layer.stand", 2};
    static constexpr AnimatorState walk{"Base Layer.walk", 3};

    HLocomotion() = default;
    HLocomotion(Animator& animator, Hostage& hostage);

    /// Tells the hostage, once, when he is on his feet.
    void DoUp();
    void DoDown() { down.request(*m_Animator); }
    void DoStand() { stand.request(*m_Animator); }
    void DoWalk() { walk.request(*m_Animator); }

private:
    Ref<Animator> m_Animator;
    Ref<Hostage> hostage;
    bool bUp = false;
};

} // namespace kf
