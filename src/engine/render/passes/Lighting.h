#pragma once

#include "engine/assets/ModelData.h"

namespace kf::render {

/// A lamp as the shaders take it.
struct Lamp {
    Vec3 position{0};
    float inverseRange = 1;
    Vec3 light{0};
    float padding = 0;
};

/// The light of the scene in one frame.
class Lighting {
public:
    static constexpr int lampsPerDraw = 3;

    Lighting();

    /// The lamps that matter most at `point`, filled up with dark ones.
    std::array<Lamp, lampsPerDraw> lampsAt(Vec3 point) const;
    /// The one lamp that is added to the lightmaps.
    Lamp flashAt(Vec3 point) const;
    /// For smoke and dust, which have no faces to shade.
    Vec3 diffuseLight() const;

    Atmosphere atmosphere;

private:
    std::vector<Lamp> lamps;
    std::vector<Lamp> flashes;
};

} // namespace kf::render
