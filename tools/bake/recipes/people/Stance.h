#pragma once

#include "Skeleton.h"
#include "bake/kit/rig/Keys.h"
#include "bake/kit/rig/Motion.h"

namespace kf::bake {

/// Where a wrist or an ankle is, and which way the elbow or the knee points.
struct Reach {
    Pose end;
    Vec3 point{0};
};

/// A whole-body pose as an animator thinks of it; the joints follow from it. Angles are pitch, yaw and roll.
struct Stance {
    Vec3 hips{0, Anatomy::hips, 0};
    Vec3 body{0};
    /// Each against the body, not against one another.
    Vec3 pelvis{0}, chest{0}, head{0};
    /// In the model's space; the knees' directions turn with the body.
    std::array<Reach, 2> feet;
    /// From the point between the shoulders, along the body's axes.
    std::array<Reach, 2> hands;
    /// How far the magazine or the pump is from its place on the gun.
    Vec3 gunPart{0};
};

Stance between(const Stance& a, const Stance& b, float t);

/// A foot flat on the ground. Like the hand below, it is given as if on the right side.
Reach planted(Side side, float out, float ahead, float toesOut = 8);
/// A hand from the directions of its knuckles and its thumb.
Reach hand(Side side, Vec3 wrist, Vec3 knuckles, Vec3 thumb, Vec3 elbow);
/// An arm hanging loose, swung forward by `swing`, from -1 to 1.
Reach hanging(Side side, float swing = 0);

Stance standing();
/// On the right knee.
Stance kneeling();
Stance onBothKnees();
/// The same stance, turned about the vertical through the origin.
Stance turned(Stance stance, float yaw);
/// Adds one slow breath as `phase` goes from 0 to 1.
Stance breathing(Stance stance, float phase, float depth = 1);

/// A clip of a person.
struct Act {
    std::string name;
    float length = 1;
    std::function<Stance(float time)> stance;
};

/// An act that runs once through `stance`, from phase 0 to phase 1.
Act cycle(std::string name, float length, std::function<Stance(float phase)> stance);
Act keyed(std::string name, const Keys<Stance>& keys);
Act renamed(std::string name, Act act);

/// `gunParts` are the nodes that `Stance::gunPart` moves.
Motion perform(const Act& act, const std::vector<int>& gunParts);

} // namespace kf::bake
