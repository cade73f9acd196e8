/*
 * Keeps a list of all screen textures in order of creation, which `drawAll` walks. Drawing and
 * `hitTest` both use `shifted`, so a picture is hit where it is seen.
 */
#include "engine/widgets/ScreenTexture.h"

#include "engine/platform/Application.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Object.h"
#include "engine/widgets/SpriteFiles.h"

namespace kf {

namespace {
std::vector<Ref<ScreenTexture>> screenTextures;
}

void ScreenTexture::onCreate()
{
    // References to destroyed components are dropped when the next one is created; until then
    // `drawAll` skips them.
    std::erase_if(screenTextures, [](const auto& texture) { return !texture; });
    screenTextures.emplace_back(this);
}

Rect ScreenTexture::shifted() const
{
    // On a screen 1000 wide, an x of 0.5 adds 500 pixels.
    const Vec3 share = object().position();
    return {pixels.x + share.x * float(Screen::width), pixels.y + share.y * float(Screen::height), pixels.width,
            pixels.height};
}

bool ScreenTexture::hitTest(Vec2 pixel) const
{
    return shifted().contains(pixel);
}

void ScreenTexture::drawAll()
{
    for (const Ref<ScreenTexture>& each : screenTextures) {
        if (!each || !each->running())
            continue;
        if (const Texture* picture = SpriteFiles::find(each->spriteName))
            Canvas::rectangle(picture, each->shifted(), each->color);
    }
}

} // namespace kf
