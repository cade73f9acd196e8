/*
 * Puts a frame together from two draw lists, one for the world and one for the first shown overlay
 * camera. A list is collected, then given to the surface pass with look, which must come before
 * its draws because they share that view and light. The shadow map borrows the world list, so it
 * is drawn before the world is collected.
 */
#include "engine/render/passes/ScenePass.h"

#include "engine/render/Camera.h"
#include "engine/render/passes/Lighting.h"

namespace kf::render {

namespace {

const Camera* overlayCamera()
{
    const auto cameras = Camera::shown();
    const auto found = std::ranges::find_if(cameras, &Camera::overlay);
    return found == cameras.end() ? nullptr : *found;
}

} // namespace

ScenePass::ScenePass(Pictures& pictures) : surfaces(pictures), sky(pictures) { }

void ScenePass::prepare(const Camera& camera)
{
    const Lighting lighting;
    drawShadowMap(lighting);

    world.begin(View::of(camera));
    // Takes hidden renderers too, so their shader variants are made now and not in the middle of
    // play.
    for (const MeshRenderer* renderer : MeshRenderer::all())
        world.addUnculled(*renderer, 1);
    for (const auto& model : modelsInMemory())
        world.addSamples(model);
    sprites.addSamplesTo(world);
    world.finish();
    drawWorld(camera, lighting);
}

void ScenePass::draw(const Camera& camera, Rect viewport)
{
    const Lighting lighting;
    if (!shadowsDrawn)
        drawShadowMap(lighting);
    // Set after the shadow map, which leaves its own viewport behind.
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);

    const Camera* front = overlayCamera();
    // The solid part of the overlay goes first: the world behind it then fails the depth test.
    if (front) {
        collect(overlay, View::of(*front), lighting);
        surfaces.look(overlay.view(), lighting, shadows);
        surfaces.drawSkinned(overlay, lighting);
        surfaces.drawRigid(overlay, lighting);
        surfaces.flush();
    }
    collect(world, View::of(camera), lighting);
    drawWorld(camera, lighting);
    // Blended parts need the finished world beneath them. The view is set again because drawing
    // the world replaced it.
    if (front) {
        surfaces.look(overlay.view(), lighting, shadows);
        surfaces.drawBlended(overlay, lighting);
    }
}

void ScenePass::forgetScene()
{
    shadowsDrawn = false;
    world.begin({});
    overlay.begin({});
}

void ScenePass::drawShadowMap(const Lighting& lighting)
{
    auto casters = MeshRenderer::shown();
    // Surfaces without a mesh must go here, since cover reads the mesh unchecked.
    std::erase_if(casters, [](const MeshRenderer* renderer) { return !renderer->isStatic || !renderer->mesh(); });
    shadows.cover(casters, lighting.atmosphere.towardSun);

    world.begin(shadows.view());
    for (const MeshRenderer* caster : casters)
        world.addUnculled(*caster);
    world.finish();
    surfaces.look(world.view(), lighting, shadows);
    shadows.beginDrawing();
    surfaces.drawDepth(world);
    shadows.endDrawing();
    shadowsDrawn = true;
}

void ScenePass::drawWorld(const Camera& camera, const Lighting& lighting)
{
    surfaces.look(world.view(), lighting, shadows);
    surfaces.drawRigid(world, lighting);
    sky.draw(camera, lighting.atmosphere.sky);
    // People are many triangles but few pixels: the scenery is being filled in while they are set up.
    surfaces.drawSkinned(world, lighting);
    surfaces.drawBlended(world, lighting);
}

void ScenePass::collect(DrawList& list, const View& view, const Lighting& lighting)
{
    list.begin(view);
    for (const MeshRenderer* renderer : MeshRenderer::shown())
        list.addVisible(*renderer);
    sprites.addTo(list, lighting);
    list.finish();
}

} // namespace kf::render
