/*
 * Turns the touches of a frame into widget events and immediate-mode clicks. A finger gets its
 * record in `state` when it goes down, with either an immediate-mode button or the widget beneath
 * it, and keeps that target until it lifts, wherever it moves. `dispatchInput` takes the touches
 * in order through `press`, `move` and `lift`, which speak to the widget through `tell`. It ends
 * by starting a new `GuiFrame`, which must come after the touches, because `press` looks up the
 * buttons of the frame before.
 */
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/GuiFrame.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/SpriteFiles.h"
#include "engine/widgets/Stack.h"
#include "engine/widgets/UiRoot.h"
#include "engine/widgets/WidgetEvents.h"
#include "engine/widgets/Widgets.h"

#include <map>

namespace kf {

namespace {

/// In design units. A finger that moves less is still tapping.
constexpr float dragThreshold = 10;

struct Finger {
    Ref<Widget> owner;
    Ref<ScrollView> scrollView;
    /// The immediate-mode button that it is on instead.
    Rect guiButton;
    Vec2 start{0};
    bool dragged = false;
    bool scrolled = false;
};

struct State {
    std::map<int, Finger> fingers;
    // Set just for the length of a delivery in `tell`, so `currentButton` is null outside an event
    // handler.
    Ref<Object> deliveringTo;
} state;

template <class Arg>
void tell(const Ref<Widget>& widget, Message<Arg> event, const Arg& argument = {})
{
    if (!widget)
        return;
    // A widget whose object has no `Button` is still told, but leaves `currentButton` null.
    state.deliveringTo = widget->object().get<Button>() ? &widget->object() : nullptr;
    World::deliverEvenIfInactive(widget->object(), event, argument);
    state.deliveringTo = nullptr;
}

void follow(const Finger& finger, Vec2 pixel)
{
    if (finger.owner && finger.owner->running())
        finger.owner->follow(pixel);
}

void press(const Touch& touch)
{
    // Assigning a whole new record clears the flags of an earlier finger with the same id.
    Finger& finger =
        state.fingers[touch.fingerId] = {.guiButton = GuiFrame::buttonAt(touch.position), .start = touch.position};
    if (finger.guiButton.width > 0)
        return;
    finger.owner = Stack().at(touch.position);
    if (!finger.owner)
        return;
    finger.scrollView = finger.owner->object().getInParents<ScrollView>();
    tell(finger.owner, WidgetEvents::Press, true);
    follow(finger, touch.position);
}

void move(Finger& finger, const Touch& touch)
{
    finger.dragged = true;
    follow(finger, touch.position);
    tell(finger.owner, WidgetEvents::Drag, touch.delta);
    if (!finger.scrollView)
        return;
    // With 2 pixels to a unit, the finger must get more than 20 pixels from its start. Once set,
    // the flag stays, even if the finger comes back.
    finger.scrolled |= glm::distance(touch.position, finger.start) > dragThreshold * UiRoot::pixelsPerUnit();
    if (finger.scrolled)
        finger.scrollView->drag(touch.delta);
}

void lift(const Finger& finger, const Touch& touch)
{
    // Settled before the events below, whose handlers may change what lies under the finger.
    const bool clicks = touch.phase == TouchPhase::Ended && !finger.scrolled && finger.owner
                        && Stack().at(touch.position) == finger.owner.get();
    if (finger.scrolled && finger.scrollView)
        finger.scrollView->letGo();
    tell(finger.owner, WidgetEvents::Press, false);
    tell(finger.owner, WidgetEvents::Release);
    if (finger.dragged)
        tell(finger.owner, WidgetEvents::DragEnd);
    if (clicks)
        tell(finger.owner, WidgetEvents::Click);
}

} // namespace

Ref<Object> Widgets::currentButton()
{
    return state.deliveringTo;
}

void Widgets::dispatchInput()
{
    Rect clickedGuiButton;
    for (const Touch& touch : Input::touches()) {
        if (touch.phase == TouchPhase::Began) {
            press(touch);
            continue;
        }
        const auto known = state.fingers.find(touch.fingerId);
        if (known == state.fingers.end())
            continue;
        Finger& finger = known->second;
        if (touch.delta != Vec2{0})
            move(finger, touch);
        // If several fingers lift from such buttons in one frame, the last one counts.
        if (touch.phase == TouchPhase::Ended && finger.guiButton.contains(touch.position))
            clickedGuiButton = finger.guiButton;
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            lift(finger, touch);
            // `finger` refers into the map, so the record goes only after `lift` has read it.
            state.fingers.erase(known);
        }
    }
    GuiFrame::begin(clickedGuiButton);
}

void Widgets::reset()
{
    state = {};
    GuiFrame::begin({});
    SpriteFiles::keepOnly({});
}

} // namespace kf
