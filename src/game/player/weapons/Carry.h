#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "game/player/weapons/WeaponPart.h"

#include <string_view>

namespace kf {

class ClipPlayer;

/// How a weapon is held: where it sits in the view, and how it is put aside for a ladder or a sprint.
class Carry : public WeaponPart {
public:
    using WeaponPart::WeaponPart;

    /// How far a weapon sinks to be out of sight.
    static constexpr float lowered = -0.4f;

    /// Right of and above the eye: at the hip, added to that at a run, and aimed.
    Vec2 weaponUnzoomPosition{-0.02f, 0.0127f};
    Vec2 weaponUnzoomPositionSprint{0.075f, 0.0075f};
    Vec2 weaponZoomPosition{-0.07f, 0.032f};
    /// How far it swings with the head bob at a run.
    Vec2 sprintBobAmount{1};
    /// It is held as a pistol.
    bool PistolSprintAnim = false;
    /// Holds the two sprinting clips.
    Ref<ClipPlayer> clips;

    /// It is not put aside.
    bool canShoot = true;

    void step();
    /// Back in the firing pose at once.
    void reset();
    /// It has been back long enough to fire.
    bool recovered() const;
    /// From 0 in the firing pose to 1 in the running pose.
    float gunAnimTime() const;

private:
    std::string_view sprintClip() const;
    void showSprint(bool running);

    bool sprintAnimState = false;
    bool wasOnLadder = false;
    /// When it was last put aside.
    float recoveryTime = -1;
};

} // namespace kf
