#pragma once

#include "engine/assets/ModelData.h"

namespace kf::bake {

/// One triangle of a map, in the world.
struct Face {
    std::array<Vertex, 3> corners;
    int material = 0;
    /// What it gives to the light that bounces off it.
    Vec3 color{1};
    /// It is part of what never moves, and not of the distance.
    bool isScenery = false;
    bool takesLight = false;
    bool blocksLight = false;
    bool twoSided = false;
};

struct Lamp : LampData {
    Vec3 position{0};
};

/// Traces the light of the sky, the lamps and one bounce onto the faces that take light, and sets their places in the
/// picture. Faces that turn out to be buried in something are removed. The picture is for bilinear filtering alone:
/// its patches have no margins.
Image bakeLightmap(std::vector<Face>& faces, const Atmosphere& air, const std::vector<Lamp>& lamps);

} // namespace kf::bake
