#pragma once

#include "Weapon.h"

/// What guns have in common. A Vec2 is (z, y).
namespace kf::bake::Parts {

/// A grip, guard and trigger under a receiver whose underside is at `trigger`.
Hold pistolGrip(const Pen& pen, Vec2 trigger, Finish finish);
/// The same without the grip, for a stock that has its own.
Hold triggerGroup(const Pen& pen, Vec2 trigger);
/// The left hand under a fore-end with this centre and these half sizes (height, width).
Hold foreEnd(Vec2 centre, Vec2 radii);
/// The left hand around something upright.
Pose upright(Vec3 centre, float lean = 0);

/// Stands on `start` and is 8 high.
void rail(const Pen& pen, Vec2 start, float length);
void screws(const Pen& pen, const Outline& centres, float width);
/// Rows of stamped characters.
void lettering(const Pen& pen, Vec2 start, float width, int letters);
void selector(const Pen& pen, Vec2 centre, float width);
void ejectionPort(const Pieces& gun, Vec2 corner, Vec2 opposite, float width);
/// A knob on a stalk from the middle of the gun; returns `knob`.
Vec3 boltHandle(const Pen& pen, Vec3 knob);
void buttPad(const Pen& pen, float z, float bottom, float top, float width = 42);

// Sights stand on `foot`, and the line of sight is at height `line`. A rear sight returns the point to look through.
Vec3 peepSight(const Pen& pen, Vec2 foot, float line);
Vec3 notchSight(const Pen& pen, Vec2 foot, float line);
Vec3 reflexSight(const Pen& pen, Vec2 foot, float line);
void frontPost(const Pen& pen, Vec2 foot, float line);
void hoodedPost(const Pen& pen, Vec2 foot, float line);

struct Scope {
    /// The middle of the tube.
    Vec2 centre;
    /// The height that its mounts stand on.
    float base;
    float length = 300;
    float objective = 27;
    Finish finish = Finishes::Blued;
};
Vec3 scope(const Pen& pen, const Scope& scope);

// Muzzle devices begin at `z` and return the muzzle.
Vec3 flashHider(const Pen& pen, float z, float radius = 11);
Vec3 muzzleBrake(const Pen& pen, float z, Vec3 size);
/// Legs folded forward from `hinge`, or backward for a negative length.
void bipod(const Pen& pen, Vec2 hinge, float length);

struct Magazine {
    /// The middle of its mouth.
    Vec2 top;
    float length = 170;
    float depth = 60;
    float width = 23;
    /// Degrees that it curves forward along its length.
    float curve = 0;
};
/// Returns where the left hand takes it.
Pose magazine(const Pen& pen, const Magazine& magazine);
/// Points along +z from the origin.
void cartridge(const Pen& pen, float length);
/// Linked rounds along a path of (x, y) points, their bases at `z`.
void belt(const Pen& pen, const Outline& path, float z, float roundLength);

} // namespace kf::bake::Parts
