/*
 * Builds thin bars, sagging cables and braced masts from open tubes of three or four sides, added
 * to the caller's brush.
 */
#include "bake/kit/props/Steelwork.h"

namespace kf::bake {

void strut(const Brush& brush, Vec3 from, Vec3 to, float radius)
{
    brush.add(Shapes::tube({from, to}, {radius}, 3, false));
}

void cable(const Brush& brush, Vec3 from, Vec3 to, float sag, float radius)
{
    Path curve;
    // The curve is a parabola whose sag is full at share 0.5. The nearest samples, 0.4 and 0.6,
    // hang at 96 % of it.
    for (const float share : {0.f, 0.2f, 0.4f, 0.6f, 0.8f, 1.f})
        curve.push_back(blend(from, to, share) - Axis::up * (sag * 4 * share * (1 - share)));
    brush.add(Shapes::tube(curve, {radius}, 3, false));
}

void lattice(const Brush& brush, float height, Vec2 widths, int bays, float barRadius)
{
    // A joint lies on a corner of the mast, so each quarter turn needs to draw just its right-hand
    // leg. `bays` must be at least 1.
    const auto joint = [&](int level, float side) {
        const float share = float(level) / float(bays), half = blend(widths.x, widths.y, share) / 2;
        return Vec3(side * half, height * share, half);
    };
    for (const float yaw : {0.f, 90.f, 180.f, 270.f}) {
        const Brush face = brush.at({}, {0, yaw, 0});
        face.add(Shapes::tube({joint(0, 1), joint(bays, 1)}, {barRadius}, 4, false));
        strut(face, joint(bays, -1), joint(bays, 1), barRadius * 0.7f);
        for (int bay = 0; bay < bays; ++bay) {
            const float side = bay % 2 == 0 ? 1 : -1;
            strut(face, joint(bay, side), joint(bay + 1, -side), barRadius * 0.7f);
        }
    }
}

} // namespace kf::bake
