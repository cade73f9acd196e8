/*
 * Lays out the joystick and the crosshair below the gameplay object, from a design of 800 by 480.
 * The joystick and the dot are given in real pixels, already scaled here. The four pieces around
 * the dot stay in design units, because the crosshair scales them itself.
 */
#include "content/player/TouchControls.h"

#include "content/ui/match/HudLayout.h"
#include "engine/platform/Application.h"
#include "game/core/Tags.h"
#include "game/player/controls/ArmR.h"
#include "game/player/controls/Joystick.h"
#include "game/player/controls/MoveR.h"

#include <algorithm>

namespace kf::content {

namespace {

ScreenTexture& addTexture(Object& parent, std::string name, std::string sprite, Rect pixels)
{
    auto& texture = parent.addChild(std::move(name)).add<ScreenTexture>();
    texture.spriteName = std::move(sprite);
    texture.pixels = pixels;
    return texture;
}

} // namespace

void addJoystick(Object& gameplay)
{
    // Scaled alike in both directions, so that it stays round on any screen.
    const float scale = std::min(float(Screen::width) / 800, float(Screen::height) / 480);
    // Centres a square on the joystick's resting place, so ring and knob share one middle. On a
    // screen of 1600 by 720 the scale is 1.5 and the knob of 64 becomes 96 pixels wide.
    const auto disc = [scale](float size) {
        constexpr Vec2 rest = HudLayout::joystick.offset;
        return Rect{(rest.x - size / 2) * scale, (rest.y - size / 2) * scale, size * scale, size * scale};
    };
    auto& move = gameplay.add<MoveR>();
    move.joyStickBg = addTexture(gameplay, "JoystickRing", "joystick_ring", disc(HudLayout::joystick.size.x));
    move.joyStick = addTexture(gameplay, "JoystickKnob", "joystick_knob", disc(64));
    auto& stick = move.joyStick->object().add<Joystick>();
    stick.gui = move.joyStick;
    stick.deadZone = Vec2(0.15f);
    stick.normalize = true;
    move.leftJoystick = stick;
}

ScreenTexture& addCrosshair(Object& gameplay)
{
    constexpr float length = 11.25f, thickness = 3.75f, gap = 3.75f;
    constexpr Vec2 middle{400, 240};
    // The crosshair scales a piece's height by the screen's width but its place by the screen's height.
    const float halfHeight = thickness / 2 * (float(Screen::width) / middle.x) / (float(Screen::height) / middle.y);
    const Rect upright{middle.x - thickness / 2, 0, thickness, length};
    // Scaled by the width alone for both sides, so the dot stays square: 40 pixels on a screen
    // 1600 wide.
    const float side = 20 * float(Screen::width) / 800;
    const Rect centred{(float(Screen::width) - side) / 2, (float(Screen::height) - side) / 2, side, side};
    ScreenTexture& dot = addTexture(gameplay, "Reticle", "crosshair_dot", centred);

    Object& arms = gameplay.addChild("Arms");
    arms.setTag(Tags::Arms);
    // The sprite follows from the shape: a piece wider than it is high takes the level one.
    const auto piece = [&](const char* name, Rect design) {
        return Ref(
            addTexture(arms, name, design.width > design.height ? "crosshair_level" : "crosshair_upright", design));
    };
    // On 1600 by 720, `halfHeight` is 2.5 and the side pieces start at 237.5. That becomes 356.25
    // pixels, and with half the drawn height of 7.5 added the middle lies at 360, the centre of
    // the screen.
    arms.add<ArmR>().arms = {piece("Upper", upright), piece("Lower", upright),
                             piece("Left", {middle.x - gap - length, middle.y - halfHeight, length, thickness}),
                             piece("Right", {middle.x + gap, middle.y - halfHeight, length, thickness})};
    return dot;
}

} // namespace kf::content
