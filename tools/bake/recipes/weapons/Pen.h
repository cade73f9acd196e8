#pragma once

#include "Finish.h"

namespace kf::bake {

/// Weapons are drawn and moved in millimetres.
inline constexpr float Millimetre = 0.001f;

/// A cut across a rounded body.
struct Station {
    float z, bottom, top, width;
};

/// Draws the parts of a gun, with edges worn bright and undersides darkened. The bore is the z axis and the trigger is
/// near z = 0. A Vec2 is a point of the side view, (z, y), and parts are centred between left and right.
class Pen {
public:
    Pen(const Brush& brush, Palette& palette) : brush(brush.scaled(Vec3(Millimetre))), palette(&palette) { }

    [[nodiscard]] Pen operator()(Finish newFinish) const;
    [[nodiscard]] Pen at(Vec3 position, Vec3 angles = {}) const;
    [[nodiscard]] Pen scaled(Vec3 factors) const;
    /// This pen `x` to the right, and its mirror image on the left.
    [[nodiscard]] std::array<Pen, 2> bothSides(float x = 0) const;

    const Pen& add(const Shape& shape) const;
    /// A machined plate.
    const Pen& slab(const Outline& side, float width, float bevel = 1.5f) const;
    /// A plate with soft edges.
    const Pen& moulded(const Outline& side, float width, float rounding = 6) const;
    const Pen& block(Vec2 corner, Vec2 opposite, float width, float bevel = 0) const;
    /// A rounded body along z; `roundness` runs from 0 (square) to 1.
    const Pen& hull(const std::vector<Station>& stations, float roundness = 0.7f) const;
    /// A profile of (z, radius) points turned about a line at height `y`.
    const Pen& turned(const Outline& profile, float y = 0, int sides = 10) const;
    /// A tube around the z axis that can be seen through.
    const Pen& hoop(float radius, float wall, float length, int sides = 12) const;
    const Pen& wire(const Path& path, float radius, int sides = 6) const;
    /// A rod from left to right.
    const Pen& pin(Vec2 centre, float radius, float width, int sides = 8) const;
    /// A flat patch on both faces of a part that is `width` wide.
    const Pen& mark(const Outline& side, float width) const;
    /// A row of `count` such patches, each `step` from the last.
    const Pen& marks(const Outline& side, float width, int count, Vec2 step) const;
    /// A flat round patch that faces the shooter.
    const Pen& dot(Vec3 centre, float radius, int sides = 8) const;

private:
    const Pen& addShaded(Shape shape) const;

    Brush brush;
    Palette* palette;
    Finish finish = Finishes::Gunmetal;
};

Outline rectangle(Vec2 corner, Vec2 opposite);
/// A rectangle with its corners cut off.
Outline slot(Vec2 corner, Vec2 opposite);

} // namespace kf::bake
