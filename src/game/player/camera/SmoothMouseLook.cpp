/*
 * Feeds drags into the look angles and turns the object to follow them. onStart copies the
 * settings and fixes the starting rotation, after which each frame passes its drags through
 * turnView.
 */
#include "game/player/camera/SmoothMouseLook.h"

#include "engine/platform/Application.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "game/core/GameManagerR.h"
#include "game/core/GamePlayR.h"
#include "game/core/GameR.h"
#include "game/player/controls/MoveR.h"

namespace kf {

namespace {
constexpr float xSS = 0.18f;
constexpr float pixelsPerMouseUnit = 10;
} // namespace

void SmoothMouseLook::onCreate()
{
    GameR::gameManager->SetPlayerPosition();
}

void SmoothMouseLook::onStart()
{
    smoothMouseLook = this;
    sensitivityAmt = sensitivity = GameR::sensitivityValue;
    smoothSpeed = GameR::smoothSpeed;
    // The angles count from the rotation that the object has at this moment.
    takeCharge(object());
}

void SmoothMouseLook::onFrame()
{
    const MoveR& move = *GamePlayR::move;
    // turnView applies the time scale again, so at 0.35 a drag turns the view about 0.12 as far as
    // at full speed.
    const float dragScale = Time::scale() * (Application::isEditor ? pixelsPerMouseUnit : 1);
    // Without a touch the view is still turned, so it goes on easing to its angles after the
    // finger lifts.
    if (Application::isEditor || Input::touches().empty()) {
        turnView(move.lookDrag() * dragScale, recoilY);
        return;
    }
    // Every finger on the screen blends the view once more, so that with more fingers down it catches up faster.
    for (const Touch& touch : Input::touches())
        turnView(move.lookDrag(touch) * dragScale, recoilY);
}

void SmoothMouseLook::UpdateSmoothMouseLook()
{
    turnView(GamePlayR::move->lookDrag(), 0);
}

void SmoothMouseLook::turnView(Vec2 drag, float recoil)
{
    // blendShare divides by the time scale, so a stopped clock must not get further.
    if (Time::scale() <= 0 || Time::delta() <= 0)
        return;
    turn(drag * xSS * degreesPerPixel() * Time::scale());
    // Recoil changes the pitch for climbing and swimming, not the view.
    inputY = rotationY + recoil;
    object().setRotation(follow(blendShare(smoothSpeed, Time::delta())));
}

} // namespace kf
