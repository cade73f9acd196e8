/*
 * Tracks whether the button is held, passes clicks on, and alters the backdrop while it is
 * pressed.
 */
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
        // By index and by copy: a listener may add another.
        for (std::size_t i = 0; i < listeners.size(); ++i) {
            const std::function<void()> listener = listeners[i];
            listener();
        }
    });
}

bool Button::covers(Vec2 pixel) const
{
    // Each side is widened on its own: 20 by 100 reaches 22 and 50 from the centre.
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
    // The longer side loses 3 at each end: 100 by 50 gives 0.94, so 94 by 47. Counting
    // smallestSide keeps tiny or empty sizes from a zero or negative zoom.
    const float zoom = 1 - 2 * inset / std::max({size.x, size.y, smallestSide});
    // Scales about the button's own centre, which stays where it is. It must come before the zoom
    // changes, as drawnAt needs the backdrop as it was.
    backdrop.shift = backdrop.shift * zoom + drawnAt({0, 0}, backdrop) * (1 - zoom);
    backdrop.zoom *= zoom;
    backdrop.tint *= pressedTint;
}

} // namespace kf
