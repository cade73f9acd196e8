#include "engine/widgets/Button.h"

#include "engine/widgets/WidgetEvents.h"

#include <glm/common.hpp>

namespace kf {

Button::Button()
{
    listen(WidgetEvents::Press, [this](bool down) { held = down; });
    listen(WidgetEvents::Click, [this] {
        if (onClick)
            onClick();
    });
}

bool Button::covers(Vec2 pixel) const
{
    const Vec2 reach = glm::max(size, smallestSide) / 2.f;
    const Vec2 away = glm::abs(localPoint(pixel));
    return away.x <= reach.x && away.y <= reach.y;
}

void Button::shape(Backdrop& backdrop) const
{
    constexpr float inset = 3;
    constexpr Color pressedTint{0.75f, 0.75f, 0.75f, 1};
    if (!held)
        return;
    const float zoom = 1 - 2 * inset / std::max({size.x, size.y, smallestSide});
    backdrop.shift = backdrop.shift * zoom + drawnAt({0, 0}, backdrop) * (1 - zoom);
    backdrop.zoom *= zoom;
    backdrop.tint *= pressedTint;
}

} // namespace kf
