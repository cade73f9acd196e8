#pragma once

#include "Weapon.h"

namespace kf::bake {

/// A gloved right hand closed around a hold, in the space of that hold. The left hand is its mirror image.
class Hand {
public:
    explicit Hand(const Hold& hold) : radii(hold.radii), grasp(hold.grasp) { }

    Vec3 wrist() const;
    /// The fingers open about an upright line through this point.
    Vec3 knuckles() const;

    void drawPalm(const Pen& pen) const;
    void drawFingers(const Pen& pen) const;

private:
    Vec3 around(float angle, float y) const;
    Path wrappedFinger(float y, float size) const;
    Path triggerFinger(float y) const;
    Path thumb() const;
    void drawThumb(const Pen& pen) const;

    Vec2 radii;
    Grasp grasp;
};

/// A forearm from the wrist at the origin along +z, long enough to leave any screen.
void drawSleeve(const Pen& pen);
/// Goes on that forearm.
void drawWatch(const Pen& pen);

} // namespace kf::bake
