/*
 * Changes the backdrop that it is handed: opacity multiplies, a depth other than 0 replaces the
 * stacking, and the clip shrinks to what it shares with the one around it.
 */
#include "engine/widgets/Panel.h"

#include <glm/common.hpp>

namespace kf {

void Panel::shape(Backdrop& backdrop) const
{
    backdrop.tint.a *= clamp01(alpha);
    if (depth != 0)
        backdrop.stacking = {depth, shownAt};
    if (clipRange.z <= 0)
        return;

    const Vec2 centre = Vec2(clipRange) + clipOffset;
    const Vec2 half = Vec2(clipRange.z, clipRange.w) / 2.f;
    Vec2 low = drawnAt(centre - half, backdrop);
    Vec2 high = drawnAt(centre + half, backdrop);
    if (backdrop.clip) {
        low = glm::max(low, backdrop.clip->corner());
        // Clips that do not overlap give an empty rectangle, never a negative size.
        high = glm::max(low, glm::min(high, backdrop.clip->corner() + backdrop.clip->size()));
    }
    backdrop.clip = Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

void Panel::onEnable()
{
    // Shared by all panels, so each showing gets a higher number than those before.
    static int showings = 0;
    shownAt = ++showings;
}

} // namespace kf
