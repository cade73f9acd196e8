#include "game/player/older/SmoothMouseLookOld.h"

#include "engine/platform/Application.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "game/core/GameManagerR.h"
#include "game/core/GamePlayR.h"
#include "game/core/GameR.h"
#include "game/player/controls/MoveR.h"
#include "game/ui/framework/AdjustGui.h"

#include <algorithm>

namespace kf {

namespace {
constexpr int mouse = -1;
constexpr float longestFrame = 0.1f;

/// Inside a physics step the clock gives the step's length; a frame takes its real time, up to a tenth of a second,
/// at the time scale.
float frameTime()
{
    return std::min(Time::realDelta(), longestFrame) * Time::scale();
}
} // namespace

void SmoothMouseLookOld::UpdateSmoothLook(int touch)
{
    if (!GameR::playing() || touch >= std::ssize(Input::touches()))
        return;
    const Vec2 degrees = Input::touches()[touch].delta * degreesPerPixel() / AdjustGui::xScale;
    object().rotate(angleAxis(-degrees.y, Axis::right) * angleAxis(degrees.x, Axis::up));
    object().setEuler(object().euler() * Vec3(1, 1, 0));
}

void SmoothMouseLookOld::onCreate()
{
    GameR::gameManager->SetPlayerPosition();
}

void SmoothMouseLookOld::onStart()
{
    smoothMouseLook = this;
    takeCharge(object());
}

void SmoothMouseLookOld::onFrame()
{
    const MoveR& move = *GamePlayR::move;
    if (Application::isEditor) {
        drags[mouse] += Time::scale() * move.lookDrag();
        return;
    }
    for (const Touch& touch : Input::touches())
        drags[touch.fingerId] += Time::scale() * move.lookDrag(touch);
}

void SmoothMouseLookOld::onStep()
{
    const std::span<const Touch> touches = Input::touches();
    // What a finger dragged before it lifted, and the mouse's drag, go to the step's first update.
    Vec2 left{0};
    std::erase_if(drags, [&](const std::pair<const int, Vec2>& drag) {
        const bool gone =
            std::ranges::none_of(touches, [&](const Touch& touch) { return touch.fingerId == drag.first; });
        if (gone)
            left += drag.second;
        return gone;
    });
    if (Application::isEditor || touches.empty()) {
        update(left);
        return;
    }
    for (const Touch& touch : touches)
        update(std::exchange(left, Vec2(0)) + std::exchange(drags[touch.fingerId], Vec2(0)));
}

void SmoothMouseLookOld::update(Vec2 pixels)
{
    if (Time::scale() <= 0 || Time::delta() <= 0)
        return;
    turn(pixels * degreesPerPixel());
    inputY = rotationY;
    // Blends by the frame's time, not the step's, so that a slow frame's steps each go further.
    object().setRotation(follow(blendShare(GameR::smoothSpeed, frameTime())));
}

} // namespace kf
