#pragma once

#include "engine/render/device/Gl.h"
#include "engine/render/passes/View.h"

namespace kf {
class MeshRenderer;
}

namespace kf::render {

/// The depth of the static scenery as the sun sees it.
class ShadowMap {
public:
    ShadowMap();

    /// Covers the lightmapped part of `casters`, which is where play happens, or else all of them.
    void cover(std::span<MeshRenderer* const> casters, Vec3 towardSun);

    /// What is drawn from `view` between these two calls casts the shadows.
    void beginDrawing() const;
    void endDrawing() const;

    const View& view() const { return sunView; }
    /// From the world to the map's texture coordinates and depth.
    Mat4 lookup() const;
    /// In metres.
    float texelSize() const { return texel; }

private:
    GlTexture depth;
    GlFramebuffer target;
    View sunView;
    float texel = 0;
};

} // namespace kf::render
