/*
 * Scales the crosshair's pieces from the design screen to the real one, and then lets settle()
 * take their places as the rest position.
 */
#include "game/player/controls/ArmR.h"

#include "engine/platform/Application.h"
#include "engine/widgets/ScreenTexture.h"
#include "game/player/controls/Joystick.h"

#include <algorithm>

namespace kf {

void ArmR::InitArm()
{
    const float middle = float(Screen::width) / 2;
    AdjustArmW(*arms[Left]);
    AdjustArmW(*arms[Right]);
    // The side pieces must be scaled first, as the upright ones copy their distance: on a screen
    // 1000 wide, Right at 520 puts Upper 20 above the middle.
    AdjustArmH(*arms[Upper], arms[Right]->pixels.x - middle);
    AdjustArmH(*arms[Lower], arms[Left]->pixels.x - middle);
    settle();
}

void ArmR::AdjustArmW(ScreenTexture& texture)
{
    Joystick::AdjustGuiTexture(texture);
    texture.pixels.width = std::max(texture.pixels.width, 1.f);
    texture.pixels.height = std::max(texture.pixels.height, 1.f);
}

void ArmR::AdjustArmH(ScreenTexture& texture, float y)
{
    AdjustArmW(texture);
    texture.pixels.y = float(Screen::height) / 2 + y;
}

} // namespace kf
