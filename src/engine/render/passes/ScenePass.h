#pragma once

#include "engine/render/passes/ShadowMap.h"
#include "engine/render/passes/SkyPass.h"
#include "engine/render/passes/Sprites.h"
#include "engine/render/passes/SurfacePass.h"

namespace kf::render {

/// Draws the world as the cameras see it.
class ScenePass {
public:
    explicit ScenePass(Pictures& pictures);

    /// Draws the shadow map, and a sample of all that the scene may show into the window's framebuffer.
    void prepare(const Camera& camera);
    void draw(const Camera& camera, Rect viewport);
    void dropOrphans() { meshes.dropOrphans(); }
    void forgetScene();

private:
    void drawShadowMap(const Lighting& lighting);
    void drawWorld(const Camera& camera, const Lighting& lighting);
    void collect(DrawList& list, const View& view, const Lighting& lighting);

    Meshes meshes;
    DrawList world{meshes};
    DrawList overlay{meshes};
    Sprites sprites;
    SurfacePass surfaces;
    SkyPass sky;
    ShadowMap shadows;
    bool shadowsDrawn = false;
};

} // namespace kf::render
