#pragma once

#include "Skeleton.h"

#include <functional>

namespace kf::bake {

/// The joint that carries a ring, and the share of it that a second joint takes.
struct Bond {
    int joint = Root;
    int other = Root;
    float share = 0;
};

/// A cross-section, level until it is turned: how far it reaches to either side, to the front and to the back.
struct Ring {
    Vec3 centre;
    float side, front, back;
    Bond bond;
    Quat turn{1, 0, 0, 0};
};

/// A point of a loft that is being painted.
struct Spot {
    /// In the loft's own space, so a painter need not know the build or the side.
    Vec3 at;
    Vec3 normal;
    /// In the model's space, for patterns that must not repeat from part to part.
    Vec3 inModel;
    /// From -1 to 1 round the loft, with 0 at the front; and from 0 at its first ring to 1 at its last.
    float around, along;

    bool inFront() const { return std::abs(around) < 0.5f; }
};

using Paint = std::function<Vec3(const Spot&)>;

/// A closed, smooth skin over rings.
struct Loft {
    std::vector<Ring> rings;
    Paint paint;
    /// Its scale may mirror.
    Pose place;
    /// An even number.
    int sides = 8;
    /// 1 for elliptical rings; toward 0 they square off.
    float roundness = 1;
    /// Multiplies its share of the picture.
    float detail = 1;
};

struct Knot {
    Vec3 centre;
    float radius;
};

/// Round rings along a path.
std::vector<Ring> tube(const std::vector<Knot>& path, int joint);

/// A skinned mesh made of lofts, and the one picture that they are all painted into. The same lofts with other paints
/// give another picture for the same mesh.
struct Figure {
    Surface surface;
    Image picture;
};

Figure makeFigure(std::span<const Loft> lofts);

} // namespace kf::bake
