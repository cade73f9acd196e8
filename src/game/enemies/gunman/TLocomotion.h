#pragma once

#include "game/enemies/AnimatorState.h"

namespace kf {

class RoleI;

/// Drives a gunman's animator: the base layer moves the whole body, and the upper layer aims while the legs do
/// something else. A `pitch` is the sine of the angle by which he aims downwards.
class TLocomotion {
public:
    static constexpr int upperBody = 1;
    static constexpr AnimatorState run{"Base Layer.run", 0};
    static constexpr AnimatorState walk{"Base Layer.walk", 1};
    static constexpr AnimatorState reload{"Base Layer.reload", 2};
    static constexpr AnimatorState crouch{"Base Layer.crouch", 3};
    static constexpr AnimatorState die{"Base Layer.die", 4};
    static constexpr AnimatorState idle{"Base Layer.idle", 5};
    static constexpr AnimatorState shoot{"Base Layer.shoot", 6};
    static constexpr AnimatorState aim{"New Layer.shoot", 0, upperBody};
    static constexpr std::string_view fShoot = "fShoot";
    static constexpr std::string_view fDie = "fDie";

    TLocomotion() = default;
    TLocomotion(Animator& animator, RoleI& terrorist);

    void DoIdle() { withWholeBody(idle); }
    void DoWalk() { withWholeBody(walk); }
    void DoRun() { withWholeBody(run); }
    void DoShoot(float pitch);
    void DoCrouchShoot(float pitch) { whileAiming(crouch, pitch); }
    void DoWalkShoot(float pitch) { whileAiming(walk, pitch); }
    void DoRunShoot(float pitch) { whileAiming(run, pitch); }
    /// Tells the gunman, once, when the clip has played through.
    void DoReload();
    void DoDie(int variant);

private:
    void withWholeBody(const AnimatorState& state);
    void whileAiming(const AnimatorState& legs, float pitch);

    Ref<Animator> m_Animator;
    Ref<RoleI> terrorist;
    bool bReload = false;
};

} // namespace kf
