#pragma once

#include "Look.h"

namespace kf::bake {

inline bool within(float value, float low, float high)
{
    return value >= low && value <= high;
}
inline bool near(float value, float mark, float reach)
{
    return std::abs(value - mark) <= reach;
}
/// Below 1 inside the ellipse.
inline float ellipse(Vec2 point, Vec2 centre, Vec2 radii)
{
    return glm::length((point - centre) / radii);
}
inline bool inBox(Vec2 point, Vec2 centre, Vec2 half)
{
    return near(point.x, centre.x, half.x) && near(point.y, centre.y, half.y);
}
/// From 0 to 1 and over again, every `period`.
inline float repeat(float value, float period)
{
    return value / period - std::floor(value / period);
}
/// A soft crease: `depth` darker at `mark`, and 1 from `reach` away.
float crease(float value, float mark, float reach, float depth);
/// Smooth noise from 0 to 1, with blotches about `size` metres wide.
float mottle(Vec3 point, float size);

namespace Pigment {
inline constexpr Vec3 soot{rgb(0x1b1c20)}, steel{rgb(0x9aa1a8)}, bone{rgb(0xe9e0c8)}, blood{rgb(0x7d1212)};
inline constexpr Vec3 leather{rgb(0x3a2a20)};
} // namespace Pigment

Vec3 paintSkin(const Look& look, const Spot& spot);
Vec3 paintCloth(const Cloth& cloth, const Spot& spot);
/// Leather, plate and plastic: scuffed, and lighter where it faces up.
Vec3 paintWorn(Vec3 color, const Spot& spot);

Vec3 paintHead(const Look& look, const Spot& spot);
Vec3 paintNeck(const Look& look, const Spot& spot);
Vec3 paintCrown(const Look& look, const Spot& spot);
Vec3 paintTrunk(const Look& look, const Spot& spot);
Vec3 paintArm(const Look& look, const Spot& spot);
Vec3 paintHand(const Look& look, const Spot& spot);
Vec3 paintLeg(const Look& look, const Spot& spot);
Vec3 paintFoot(const Look& look, const Spot& spot);

inline Paint painter(const Look& look, Vec3 (*paint)(const Look&, const Spot&))
{
    return [&look, paint](const Spot& spot) { return paint(look, spot); };
}

} // namespace kf::bake
