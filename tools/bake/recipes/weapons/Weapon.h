#pragma once

#include "Pen.h"

namespace kf::bake {

/// How a hand closes: on a grip with a finger on the trigger, under a fore-end, over the other hand, or as a fist.
enum class Grasp { Trigger, Cradle, Cup, Fist };

/// A bar for a hand to close around. It runs along the y of `pose` toward the index finger, and the fingers pass its
/// +z side.
struct Hold {
    Pose pose;
    /// Half its size along x and z.
    Vec2 radii{15, 22};
    Grasp grasp = Grasp::Fist;
};

enum class Action { SelfLoading, BoltAction, BeltFed, Thrown };

/// A pen for each piece of a weapon that moves by itself.
struct Pieces {
    Pen body;
    /// What a reload replaces.
    Pen magazine;
    /// The slide or bolt with its handle, or a grenade's pin.
    Pen bolt;
    /// The lid over a belt.
    Pen cover;
    /// Barrels that spin about the z axis.
    Pen rotor;
};

/// What the hands and the game need to know of a weapon, in the space it is drawn in.
struct Handling {
    Action action = Action::SelfLoading;
    /// Where its origin is, seen from the eye.
    Vec3 hip{144, -122, 490};
    Vec3 muzzle{0};
    Vec3 eject{18, 5, 60};
    Vec3 sight{0};
    Hold right;
    Hold left;
    /// Where the left hand takes the magazine, and the move that frees it.
    Pose magazineHold;
    Vec3 magazineDraw{0, -70, 0};
    /// The right hand works a handle on the right, the left hand any other.
    Vec3 boltHandle{0};
    float boltTravel = 60;
    /// Whether the handle flies back with each shot.
    bool cycles = true;
    /// The cover's hinge, and the end that is lifted.
    Vec3 coverHinge{0};
    Vec3 coverLatch{0};
    /// 1 for an assault rifle.
    float kick = 1;
    /// Degrees that the muzzle rises for each unit of kick.
    float climb = 1;
};

// Each draws one weapon.
Handling m16(const Pieces& gun);
Handling ak47(const Pieces& gun);
Handling p90(const Pieces& gun);
Handling deagle(const Pieces& gun);
Handling grenade(const Pieces& gun);
Handling awp(const Pieces& gun);
Handling sl8g(const Pieces& gun);
Handling as50(const Pieces& gun);
Handling m400(const Pieces& gun);
Handling wa2000(const Pieces& gun);
Handling m249(const Pieces& gun);
Handling mg3(const Pieces& gun);
Handling gatling(const Pieces& gun);

} // namespace kf::bake
