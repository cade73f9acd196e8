#pragma once

#include "engine/render/device/Program.h"
#include "engine/render/passes/DrawList.h"

namespace kf::render {

class Lighting;
class Pictures;
class ShadowMap;

/// Draws the lists, each surface with the least shader that can show it.
class SurfacePass {
public:
    explicit SurfacePass(Pictures& pictures) : pictures(pictures) { }

    /// Sets what the following draws, the sky's too, know of the view and its light.
    void look(const View& view, const Lighting& lighting, const ShadowMap& shadows);
    void drawRigid(const DrawList& list, const Lighting& lighting);
    void drawSkinned(const DrawList& list, const Lighting& lighting);
    void drawBlended(const DrawList& list, const Lighting& lighting);
    void drawDepth(const DrawList& list);
    /// Lets a software rasteriser fill what has been drawn so far, while this thread goes on.
    void flush();

private:
    enum Feature { Lightmapped = 1, Lit = 2, Skinned = 4, Cutout = 8 };

    struct Variant {
        explicit Variant(int features);

        Program program;
        GLint toWorld, bones, color, uvPlacement, finish, lamps;
    };

    static int featuresOf(const Draw& draw);
    void drawShaded(const DrawList& list, std::span<const Draw> draws, const Lighting& lighting);
    void keepRasteriserBusy(const Draw& submitted);
    const Variant& bind(int features, const Draw& draw);

    Pictures& pictures;
    std::map<int, Variant> variants;
    GlBuffer viewBuffer;
    bool inSoftware = isSoftwareRasteriser();
    std::size_t unflushedTriangles = 0;
    std::size_t trianglesPerFlush = 0;
};

} // namespace kf::render
