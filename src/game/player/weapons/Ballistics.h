#pragma once

#include "engine/physics/Physics.h"
#include "game/player/weapons/WeaponPart.h"

namespace kf {

/// Where a shot goes, and what it does there.
class Ballistics : public WeaponPart {
public:
    using WeaponPart::WeaponPart;

    /// Pellets in a shot. They all take the same line.
    int projectileCount = 1;
    float range = 100;
    /// The push for a rigid body that is hit.
    int force = 200;
    LayerMask bulletMask = 0;

    /// Through the middle of the screen.
    static Vec3 SprayDirection();
    void shoot();
    /// A melee weapon's blow, which is wider than a bullet.
    void strike();
    /// Heals the player in full, and uses the kit up.
    static void takeMedicalKit(Object& kit);
    void HitObject(const Hit& hit, Vec3 direction);
    /// Shows the defuse or rescue bar while the crosshair is on a bomb or a captive. Tells whether it is shown.
    bool BreakBombAndRescueHostage();

private:
    std::optional<Hit> castAtCrosshair() const;
};

} // namespace kf
