/*
 * Turns touches into a position from -1 to 1 on each axis, by a knob that follows the finger or a
 * pad that measures its way from where it came down. latch() gives a finger to this stick and
 * makes the others drop it, and follow() reads it until it lifts. JoystickAdjust has to measure
 * the widget before touches can be read.
 */
#include "game/player/controls/Joystick.h"

#include "engine/platform/Application.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/widgets/ScreenTexture.h"
#include "game/player/controls/CameraSliderClick.h"
#include "game/ui/framework/AdjustGui.h"

#include <algorithm>
#include <glm/common.hpp>

namespace kf {

namespace {
constexpr float idlePadAlpha = 0.025f;
constexpr float heldPadAlpha = 0.15f;
} // namespace

void Joystick::JoystickAdjust()
{
    // The object's x and y are fractions of the screen: 0.5 on a width of 1000 moves the widget by
    // 500 pixels. They are then zeroed, so that a second call does not add them again.
    const Vec3 shift = object().position();
    gui->pixels.x += shift.x * float(Screen::width);
    gui->pixels.y += shift.y * float(Screen::height);
    object().setPosition({0, 0, shift.z});
    defaultRect = gui->pixels;
    if (touchPad) {
        // A pad without a sprite keeps the touch zone it was given.
        if (!gui->spriteName.empty())
            touchZone = defaultRect;
        return;
    }
    guiTouchOffset = defaultRect.size() / 2.f;
    guiCenter = defaultRect.centre();
    // These bounds are for the knob's corner, which may move half the knob's size each way.
    guiBoundary = {defaultRect.corner() - guiTouchOffset, defaultRect.corner() + guiTouchOffset};
}

void Joystick::ResetJoystick()
{
    // Without a measured width there is no place to return to.
    if (defaultRect.width > 0)
        gui->pixels = defaultRect;
    lastFingerId = noFinger;
    position = fingerDownPos = Vec2(0);
    if (touchPad)
        gui->color.a = idlePadAlpha;
}

void Joystick::LatchedFinger(int fingerId)
{
    if (holds(fingerId))
        ResetJoystick();
}

void Joystick::Disable()
{
    object().setActive(false);
    enumeratedJoysticks = false;
}

void Joystick::AdjustGuiTexture(ScreenTexture& texture)
{
    const Rect design = texture.pixels;
    const float scale = AdjustGui::xScale;
    // Both sides use the x scale, so the shape is kept; only the height on the screen uses the y
    // scale.
    texture.pixels = {design.x * scale, design.y * AdjustGui::yScale, design.width * scale, design.height * scale};
}

void Joystick::onStart()
{
    enumeratedJoysticks = false;
    JoystickAdjust();
}

void Joystick::onFrame()
{
    if (!std::exchange(enumeratedJoysticks, true))
        joysticks = Object::findAll<Joystick>();
    // Touches that latch while the window is open add to the count; after that it falls back to 0.
    if (tapTimeWindow > 0)
        tapTimeWindow -= Time::delta();
    else
        tapCount = 0;

    // This also frees a stick whose finger went without an ended phase.
    if (Input::touches().empty())
        ResetJoystick();
    for (const Touch& touch : Input::touches()) {
        const bool hit = touchPad ? touchZone.contains(touch.position) : gui->hitTest(touch.position);
        // The zoom slider can lie over the knob.
        if (hit && !CameraSliderClick::bClickCameraSlider && !holds(touch.fingerId))
            latch(touch);
        // A finger latched just above already moves the stick in this same frame.
        if (holds(touch.fingerId))
            follow(touch);
    }

    if (!touchPad)
        position = (gui->pixels.centre() - guiCenter) / guiTouchOffset;
    // The dead zone comes last, so it applies to knob and pad alike.
    position = {beyondDeadZone(position.x, deadZone.x), beyondDeadZone(position.y, deadZone.y)};
}

void Joystick::latch(const Touch& touch)
{
    if (touchPad) {
        gui->color.a = heldPadAlpha;
        fingerDownPos = touch.position;
    }
    lastFingerId = touch.fingerId;
    if (tapTimeWindow > 0) {
        ++tapCount;
    } else {
        tapCount = 1;
        tapTimeWindow = tapTimeDelta;
    }
    for (const Ref<Joystick>& other : joysticks) {
        // A finger that slides from one stick to another thus drives only the new one.
        if (other && other.get() != this)
            other->LatchedFinger(touch.fingerId);
    }
}

void Joystick::follow(const Touch& touch)
{
    tapCount = std::max(tapCount, touch.tapCount);
    if (touchPad) {
        // Half the zone is full deflection: on a pad 200 wide, 50 pixels give 0.5, and anything
        // past 100 stays at 1.
        position = glm::clamp((touch.position - fingerDownPos) / (touchZone.size() / 2.f), -1.f, 1.f);
    } else {
        // Taking off half the size puts the knob's centre, not its corner, under the finger.
        const Vec2 corner = glm::clamp(touch.position - guiTouchOffset, guiBoundary.min, guiBoundary.max);
        gui->pixels.x = corner.x;
        gui->pixels.y = corner.y;
    }
    // Resetting last discards this frame's movement, so a lifted finger leaves the stick at rest.
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)
        ResetJoystick();
}

float Joystick::beyondDeadZone(float axis, float dead) const
{
    if (std::abs(axis) < dead)
        return 0;
    // Rescaling avoids a jump at the edge: with a dead zone of 0.2, an axis of -0.6 becomes -0.5,
    // and 1 stays 1. The dead zone must be below 1.
    return normalize ? std::copysign((std::abs(axis) - dead) / (1 - dead), axis) : axis;
}

} // namespace kf
