/*
 * Turns touches into a stick that appears under the finger, and into movement of the view. The
 * start scales the zone's edges to the real screen, and both halves depend on them: a touch within
 * the zone places or resets the stick, and a moving one beyond the edge adds to the look. The
 * direction queries read the position that the joystick keeps, except in the editor, where they
 * write it from the keys.
 */
#include "game/player/controls/MoveR.h"

#include "engine/platform/Application.h"
#include "engine/scene/Object.h"
#include "engine/widgets/ScreenTexture.h"
#include "game/core/GameR.h"
#include "game/core/Tags.h"
#include "game/core/campaign/MapManagerR.h"
#include "game/player/controls/ArmR.h"
#include "game/player/controls/CameraSliderClick.h"
#include "game/player/controls/Joystick.h"
#include "game/ui/framework/AdjustGui.h"

namespace kf {

namespace {
constexpr int sideways = 0;
constexpr int ahead = 1;
} // namespace

bool MoveR::bForward()
{
    return pushed(Key::W, ahead, 1);
}

bool MoveR::bBack()
{
    return pushed(Key::S, ahead, -1);
}

bool MoveR::bLeft()
{
    return pushed(Key::A, sideways, -1);
}

bool MoveR::bRight()
{
    return pushed(Key::D, sideways, 1);
}

bool MoveR::pushed(Key key, int axis, float sign)
{
    constexpr float leastPush = 0.01f;
    Vec2& stick = leftJoystick->position;
    if (Application::isEditor) {
        stick[axis] = Input::held(key) ? sign : 0;
        return Input::held(key);
    }
    // A tie goes to ahead, so a stick at (0.5, 0.5) answers forward and not right, while (-0.6,
    // 0.3) answers left alone. A centred stick falls short of the least push in every direction.
    const int dominant = std::abs(stick.y) >= std::abs(stick.x) ? ahead : sideways;
    return axis == dominant && stick[axis] * sign >= leastPush;
}

Vec2 MoveR::lookDrag() const
{
    if (Application::isEditor)
        return Input::mouseAxes();
    Vec2 drag{0};
    for (const Touch& touch : Input::touches())
        drag += lookDrag(touch);
    return drag;
}

Vec2 MoveR::lookDrag(const Touch& touch) const
{
    // While the slider is in use the look begins at the slider's edge, even where the walking zone
    // has shrunk to its narrow strip.
    const float edge = CameraSliderClick::bClickCameraSlider ? sliderEdge : xLeftJoyStick;
    // The stick's own finger turns the view too, once it has strayed to the look's side.
    const bool turns = touch.phase == TouchPhase::Moved && touch.position.x >= edge;
    return turns ? touch.delta : Vec2(0);
}

void MoveR::onStart()
{
    const Spot spot = GameR::mapManager->curSpot();
    bLookDownMap = spot.lookDown;
    bMoveMap = spot.mayMove;
    arm = Object::findWithTag(Tags::Arms)->get<ArmR>();
    xBJ *= AdjustGui::xScale;
    yBtn *= AdjustGui::yScale;
    // Must be taken before the next line overwrites the design value. With a horizontal scale of
    // 2, the defaults give an edge of 560 where the player may walk and 130 where not.
    sliderEdge = xLeftJoyStick * AdjustGui::xScale;
    xLeftJoyStick = mayWalk() ? sliderEdge : xBJ;
    show(mayWalk());
}

void MoveR::onFrame()
{
    if (!GameR::playing())
        return;
    if (!Application::isEditor)
        followTouches();
    else if (!Input::pressed(Key::MouseLeft))
        leftJoystick->ResetJoystick();
    else if (inZone(Input::mousePosition()))
        placeAt(Input::mousePosition());
    else
        return;
    arm->UpdateArm();
}

bool MoveR::inZone(Vec2 pixel) const
{
    return pixel.x <= xLeftJoyStick && pixel.y <= yBtn && !CameraSliderClick::bClickCameraSlider;
}

void MoveR::followTouches()
{
    for (const Touch& touch : Input::touches()) {
        if (!inZone(touch.position))
            continue;
        if (touch.phase == TouchPhase::Began) {
            placeAt(touch.position);
        } else if (touch.phase == TouchPhase::Ended) {
            show(false);
            leftJoystick->ResetJoystick();
        }
    }
}

void MoveR::placeAt(Vec2 pixel)
{
    // Both textures are centred on the point first, because JoystickAdjust records wherever the
    // knob lies at that moment.
    for (const Ref<ScreenTexture>& texture : {joyStickBg, joyStick}) {
        texture->pixels.x = pixel.x - texture->pixels.width / 2;
        texture->pixels.y = pixel.y - texture->pixels.height / 2;
    }
    leftJoystick->JoystickAdjust();
    show(mayWalk());
}

void MoveR::show(bool shown)
{
    joyStickBg->object().setActive(shown);
    joyStick->object().setActive(shown);
}

} // namespace kf
