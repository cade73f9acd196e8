#pragma once

#include "bake/kit/level/Lightmap.h"

#include <span>

namespace kf::bake {

/// A run of faces in one plane, and the rectangle of the lightmap that they share.
struct Patch {
    std::span<Face> faces;
    int x = 0, y = 0, width = 0, height = 0;
};

/// The point of a surface that a pixel of the lightmap stands for.
struct Texel {
    Vec3 position{0};
    Vec3 normal{0};
    bool used = false;
};

/// Lays the faces that take light out flat, side by side.
class Atlas {
public:
    static constexpr int Width = 1024;

    /// Sets the faces' lightmap coordinates. They must outlive the atlas.
    explicit Atlas(std::vector<Face>& faces);

    int height = 0;
    std::vector<Patch> patches;
    /// Row by row.
    std::vector<Texel> texels;

private:
    void pack();
    void placeTexels(const Patch& patch);
};

} // namespace kf::bake
