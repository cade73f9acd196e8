#pragma once

namespace kf {

class WeaponBehavior;
struct PlayerRig;

/// One concern of a weapon, which owns it and calls it.
class WeaponPart {
public:
    WeaponPart(WeaponBehavior& gun, const PlayerRig& rig) : gun(gun), rig(rig) { }

protected:
    WeaponBehavior& gun;
    const PlayerRig& rig;
};

} // namespace kf
