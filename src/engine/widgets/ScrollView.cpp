/*
 * Moves `content` along one axis and records the sum of its steps in `shifted`, from which both
 * the limits and the way back are worked out. Drag, glide and wheel all go through `scrollBy`,
 * which clamps them. `drag` adds up the distance of a frame, `onFrame` makes a speed of it, and
 * after `letGo` that speed runs down.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widgets.h"

#include <algorithm>

namespace kf {

namespace {

constexpr float unitsPerNotch = 48;
/// The share of its speed that gliding content loses in a second, compounded continuously.
constexpr float friction = 5;
constexpr float restingSpeed = 5;

} // namespace

void ScrollView::resetPosition()
{
    content->setLocalPosition(content->localPosition() - shifted);
    shifted = Vec3{0};
    speed = 0;
}

Vec2 ScrollView::reach(Object& part) const
{
    // Starts inside out, so the first box sets both ends. If there is none, `scrollBy` has no room
    // beyond the built place.
    Vec2 span{INFINITY, -INFINITY};
    const auto include = [&](const auto& self, Object& object) -> void {
        for (const Ref<Widget>& widget : object.getAll<Widget>()) {
            if (widget->role() == Role::Picture && !dynamic_cast<Sprite*>(widget.get()))
                continue;
            const Rect box = widget->pixels();
            span = {std::min(span[0], localPoint(box.corner())[axis()]),
                    std::max(span[1], localPoint(box.corner() + box.size())[axis()])};
        }
        for (Object* child : object.children()) {
            if (child->activeSelf())
                self(self, *child);
        }
    };
    include(include, part);
    return span;
}

void ScrollView::scrollBy(float distance)
{
    // Vertical, with a size of 200 and content down to -300 that has not moved: it may go up by
    // -100 + 300 = 200, and not down. The inner `min` and `max` keep the limits in order when the
    // content is shorter than the view.
    const Vec2 span = reach(*content);
    const float half = size[axis()] / 2;
    const float back = shifted[axis()];
    // Content never goes back past where it was built, nor on once its far end is in view.
    distance = horizontal ? std::clamp(distance, std::min(half - span[1], -back), -back)
                          : std::clamp(distance, -back, std::max(-half - span[0], -back));
    Vec3 step{0};
    step[axis()] = distance;
    shifted += step;
    content->setLocalPosition(content->localPosition() + step);
}

void ScrollView::drag(Vec2 pixels)
{
    const float distance = pixels[axis()] / object().pose().scale[axis()];
    held = true;
    travelled += distance;
    scrollBy(distance);
}

void ScrollView::onFrame()
{
    const float seconds = Time::realDelta();
    if (held && seconds > 0) {
        // Half old speed, half this frame's, so a finger that rests before it lifts leaves little
        // glide.
        speed = blend(speed, std::exchange(travelled, 0) / seconds, 0.5f);
    } else if (std::abs(speed) > restingSpeed) {
        scrollBy(speed * seconds);
        // The exponential makes the loss the same at any frame rate.
        speed *= std::exp(-friction * seconds);
    }

    if (Input::wheel() != 0) {
        const Ref<Object> under = Widgets::objectAt(Input::mousePosition());
        // One view answers the wheel: the one that the object under the mouse finds among its
        // parents.
        if (under && under->getInParents<ScrollView>().get() == this)
            scrollBy(Input::wheel() * unitsPerNotch * (horizontal ? 1.f : -1.f));
    }
}

} // namespace kf
