/*
 * Keeps one clamped value and shows it through the fill and the thumb. A finger arrives by
 * `follow`, which ends in `setValue` like any other change.
 */
#include "engine/widgets/Slider.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"

#include <glm/common.hpp>

namespace kf {

void Slider::setValue(float value)
{
    // NaN equals nothing, so without this it would pass the comparison below as a change each
    // time.
    value = std::isnan(value) ? 0 : clamp01(value);
    if (value == current)
        return;
    current = value;
    showValue();
    if (onChange)
        onChange();
}

bool Slider::covers(Vec2 pixel) const
{
    // The thumb overhangs the track on every side.
    const Vec2 beyond = glm::abs(localPoint(pixel)) - size / 2.f;
    return std::max(beyond.x, beyond.y) <= Button::smallestSide / 2;
}

void Slider::follow(Vec2 pixel)
{
    // On a track of 200 units, a point 50 past the middle gives 0.75.
    setValue(localPoint(pixel)[axis()] / size[axis()] + 0.5f);
}

void Slider::showValue()
{
    if (foreground)
        foreground->setFillAmount(current);
    if (thumb) {
        Vec3 place = thumb->localPosition();
        place[axis()] = (current - 0.5f) * size[axis()];
        thumb->setLocalPosition(place);
    }
}

} // namespace kf
