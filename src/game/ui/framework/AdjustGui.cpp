/*
 * Computes the screen's scales and applies them in place to the tagged textures, so a second run
 * would scale them again. The fix-ups for panels read the same two scales later.
 */
#include "game/ui/framework/AdjustGui.h"

#include "engine/platform/Application.h"
#include "engine/widgets/ScreenTexture.h"
#include "engine/widgets/UiRoot.h"
#include "game/core/Tags.h"

namespace kf {

void AdjustGui::onCreate()
{
    xScale = float(Screen::width) / UiRoot::designSize.x;
    yScale = float(Screen::height) / UiRoot::designSize.y;
    for (const Ref<Object>& tagged : Object::findAllWithTag(Tags::GUI)) {
        const Ref<ScreenTexture> texture = tagged->get<ScreenTexture>();
        if (!texture)
            continue;
        const Rect designed = texture->pixels;
        // With scales of 2 and 1.5, a 100x100 texture becomes 200x200, and a 100x50 one 200x75.
        const bool keepsShape = tagged->name.starts_with("Arm") || designed.width == designed.height;
        texture->pixels = {designed.x * xScale, designed.y * yScale, std::max(designed.width * xScale, 1.f),
                           std::max(designed.height * (keepsShape ? xScale : yScale), 1.f)};
    }
}

} // namespace kf
