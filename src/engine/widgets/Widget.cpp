/*
 * Converts between a widget's local units and screen pixels through its object's pose; only the
 * drawing path adds the backdrop's zoom and shift.
 */
#include "engine/widgets/Widget.h"

#include <glm/common.hpp>

namespace kf {

Rect Widget::pixels() const
{
    const Pose& pose = object().pose();
    // A mirrored object has a negative scale, which would otherwise give the box a negative width
    // or height.
    const Vec2 extent = glm::abs(size * Vec2(pose.scale));
    return {pose.position.x - extent.x / 2, pose.position.y - extent.y / 2, extent.x, extent.y};
}

Vec2 Widget::drawnAt(Vec2 local, const Backdrop& backdrop) const
{
    return Vec2(object().pose().point({local, 0})) * backdrop.zoom + backdrop.shift;
}

Vec2 Widget::localPoint(Vec2 pixel) const
{
    return object().pose().localPoint({pixel, 0});
}

} // namespace kf
