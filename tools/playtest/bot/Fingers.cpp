/*
 * Turns the bot's wishes into finger events for the game's input. Each finger remembers whether it
 * is down, so a repeated press or lift sends nothing. The view and the stick are pressed by one
 * call and dragged by later ones, so the pressing call's angles or tilt are dropped. beginFrame
 * belongs at the start of every frame: it lifts the last tap and counts down to the next.
 */
#include "playtest/bot/Fingers.h"

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/widgets/ScreenTexture.h"
#include "engine/widgets/Widgets.h"
#include "game/core/GamePlayR.h"
#include "game/core/GameR.h"
#include "game/player/controls/MoveR.h"

namespace kf::playtest {

namespace {

constexpr int framesBetweenTaps = 30;
/// Degrees of turn for a pixel of drag, for each unit of sensitivity and each degree of the field of view.
constexpr float dragScale = 0.18f * 0.0167f;

std::optional<Vec2> pixelOf(std::string_view button)
{
    const auto control = Widgets::findReachable(button);
    return control ? std::optional(control->pixel) : std::nullopt;
}

/// The first pixel from `start` upwards that no widget covers.
Vec2 barePixel(Vec2 start)
{
    // Gives up at the top edge, so the pixel returned may still be covered.
    while (Widgets::objectAt(start) && start.y < float(Screen::height))
        start.y += 10;
    return start;
}

} // namespace

void Fingers::Finger::press(std::optional<Vec2> pixel)
{
    // Without a pixel the finger stays up, and a later call can try again.
    if (pixel && !std::exchange(down, true))
        InputFeed::fingerDown(id, *pixel);
}

void Fingers::Finger::lift()
{
    if (std::exchange(down, false))
        InputFeed::fingerUp(id);
}

void Fingers::beginFrame()
{
    tapper.lift();
    --framesUntilTap;
}

void Fingers::liftAll()
{
    for (Finger* finger : {&look, &stick, &trigger, &tapper})
        finger->lift();
}

void Fingers::turnView(Vec2 angles)
{
    if (!look.down)
        return look.press(barePixel(Vec2(Screen::width, Screen::height) * 0.55f));
    // At sensitivity 1 and a field of view of 60, a pixel turns about 0.18 degrees, so 9 degrees
    // take a slide of about 50 pixels.
    InputFeed::fingerSlide(look.id, angles / (dragScale * GameR::sensitivityValue * Camera::main()->fieldOfView));
}

void Fingers::pushStick(Vec2 tilt)
{
    if (tilt == Vec2(0))
        return stick.lift();
    const MoveR& controls = *GamePlayR::move;
    if (!stick.down)
        return stick.press(stickCentre = barePixel(Vec2(controls.xLeftJoyStick, controls.yBtn) / 2.f));
    InputFeed::fingerMove(stick.id, stickCentre + tilt * controls.joyStick->pixels.size() / 2.f);
}

void Fingers::holdFire(bool held)
{
    if (!held)
        return trigger.lift();
    if (!fireButton)
        fireButton = pixelOf("FireBtn");
    trigger.press(fireButton);
}

void Fingers::tap(std::string_view button)
{
    if (framesUntilTap > 0)
        return;
    // The wait starts even if the button turns out to be unreachable.
    framesUntilTap = framesBetweenTaps;
    tapper.press(pixelOf(button));
}

} // namespace kf::playtest
