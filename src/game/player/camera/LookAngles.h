#pragma once

#include "engine/math/Math.h"

namespace kf {

class Object;

/// The angles to which drags have turned a view, and the smoothing with which the view follows them.
class LookAngles {
public:
    /// Degrees to the right, and upwards.
    float rotationX = 0;
    float rotationY = 0;
    /// The pitch by which the player climbs and swims.
    float inputY = 0;
    float minimumY = -85;
    float maximumY = 85;
    /// The rotation that the angles count from.
    Quat originalRotation{1, 0, 0, 0};

    /// Takes the angle modulo 360, keeping its sign, and clamps it.
    static float ClampAngle(float angle, float min, float max);
    /// Degrees for one pixel of drag: the narrower the view, the fewer.
    static float degreesPerPixel();

    /// Counts the angles from the way `view` faces now, and keeps physics from turning it.
    void takeCharge(Object& view);
    void turn(Vec2 degrees);
    /// The view's rotation after a blend that goes `share` of the way still to turn, held within 0..1.
    Quat follow(float share);
    /// The share of the way that a blend goes for `seconds` of game time: `smoothSpeed` for each sixtieth of a second
    /// of real time.
    static float blendShare(float smoothSpeed, float seconds);

private:
    /// The degrees that the view has still to turn.
    Vec2 lag{0};
};

} // namespace kf
