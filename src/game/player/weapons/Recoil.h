#pragma once

#include "engine/math/Math.h"
#include "game/player/weapons/WeaponPart.h"

namespace kf {

/// The kick that a shot gives the view.
class Recoil : public WeaponPart {
public:
    using WeaponPart::WeaponPart;

    float kickUp = 7;
    float kickSide = 2;
    /// Kicks also add up in the look's recoil angles.
    bool useViewClimb = false;
    float viewClimbUp = 1;
    float viewClimbSide = 1;
    float viewClimbRight = 0.75f;
    /// They add up faster after `shotsBeforeRecoil` shots of a burst.
    bool useRecoilIncrease = false;
    int shotsBeforeRecoil = 4;
    float viewKickIncrease = 1.75f;

    void WeaponKick();

private:
    void climb(float up, float side);
};

} // namespace kf
