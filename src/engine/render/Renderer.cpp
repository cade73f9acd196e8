/*
 * Owns the graphics device's state and runs the frame over it. `drawScene` clears and draws the
 * main camera's view, canvas calls then collect triangles, and `finishFrame` draws them;
 * `screenshot` reads the result back. These three need a started renderer, while `prepareScene`
 * and the canvas calls also work without a device.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/device/Pictures.h"
#include "engine/render/passes/CanvasPass.h"
#include "engine/render/passes/ScenePass.h"

namespace kf {

namespace {

/// Everything that lives on the graphics device.
struct Device {
    // Declared before the passes, which are constructed with it, and so destroyed after them.
    render::Pictures pictures;
    render::ScenePass scene{pictures};
    render::CanvasPass canvas{pictures};
    Rect viewport;

    void dropOrphans()
    {
        pictures.dropOrphans();
        scene.dropOrphans();
    }
};

/// Not freed at exit, when the context may be gone.
Device* device = nullptr;

void prepareCanvas()
{
    // Must live until the draw below. One rectangle without a texture and one with it go through
    // both ways of drawing.
    const Texture dot(Image{1, 1, {0, 0, 0, 0}});
    const Rect corner{0, 0, 1, 1};
    device->canvas.begin(corner);
    Canvas::rectangle(nullptr, corner);
    Canvas::rectangle(&dot, corner);
    device->canvas.draw();
}

} // namespace

void Renderer::start()
{
    // A second start replaces the device instead of leaking it.
    stop();
    device = new Device;
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    // Expects colours already multiplied by their alpha. A colour with alpha 0 is purely added.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
    glDisable(GL_DITHER);
}

void Renderer::stop()
{
    delete std::exchange(device, nullptr);
}

bool Renderer::inSoftware()
{
    return render::isSoftwareRasteriser();
}

void Renderer::prepareScene()
{
    Texture::releaseUnused();
    if (!device)
        return;
    device->scene.forgetScene();
    device->dropOrphans();
    if (const Ref<Camera> camera = Camera::main())
        device->scene.prepare(*camera);
    prepareCanvas();
    glReleaseShaderCompiler();
}

void Renderer::drawScene(Rect viewport)
{
    device->dropOrphans();
    device->viewport = viewport;
    device->canvas.begin(viewport);
    // `glClear` obeys the depth mask, so with writing off the old depths would remain.
    glDepthMask(true);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (const Ref<Camera> camera = Camera::main())
        device->scene.draw(*camera, viewport);
}

void Renderer::finishFrame()
{
    device->canvas.draw();
}

Image Renderer::screenshot()
{
    const Rect viewport = device->viewport;
    Image image{int(viewport.width), int(viewport.height)};
    const std::size_t rowSize = std::size_t(image.width) * 4;
    std::vector<std::uint8_t> bottomUp(rowSize * image.height);
    glReadPixels(viewport.x, viewport.y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // OpenGL returns the bottom row first, so the rows are taken from the end to put the top one
    // first.
    for (auto rowEnd = bottomUp.end(); rowEnd != bottomUp.begin(); rowEnd -= rowSize)
        image.rgba.insert(image.rgba.end(), rowEnd - rowSize, rowEnd);
    // Blending leaves arbitrary alpha in the framebuffer; the picture is to be opaque.
    for (std::size_t alpha = 3; alpha < image.rgba.size(); alpha += 4)
        image.rgba[alpha] = 255;
    return image;
}

void Canvas::triangles(const Texture* texture, std::span<const CanvasVertex> vertices)
{
    if (device)
        device->canvas.add(texture, vertices);
}

void Canvas::rectangle(const Texture* texture, Rect pixels, Color color)
{
    const auto corner = [&](float x, float y) {
        // Screen y goes up and picture y down, so the bottom left corner gets uv (0, 1).
        return CanvasVertex{pixels.corner() + pixels.size() * Vec2(x, y), {x, 1 - y}, color};
    };
    // Both triangles run clockwise on the screen, the winding that `start` sets as the front.
    triangles(texture, std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(0, 0), corner(1, 1), corner(1, 0)});
}

void Canvas::setClip(std::optional<Rect> pixels)
{
    if (device)
        device->canvas.setClip(pixels);
}

} // namespace kf
