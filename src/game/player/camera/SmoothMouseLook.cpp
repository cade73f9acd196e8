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

Vec2 dragInPixels()
{
    constexpr float pixelsPerMouseUnit = 10;
    return Application::isEditor ? Input::mouseAxes() * pixelsPerMouseUnit : GamePlayR::move->lookDrag();
}

} // namespace

void SmoothMouseLook::onCreate()
{
    GameR::gameManager->SetPlayerPosition();
}

void SmoothMouseLook::onStart()
{
    smoothMouseLook = this;
    originalRotation = object().localRotation();
}

void SmoothMouseLook::onFrame()
{
    const float timeScale = Time::scale();
    if (timeScale <= 0 || Time::delta() <= 0)
        return;
    turn(dragInPixels() * xSS * degreesPerPixel() * timeScale * timeScale);
    inputY = rotationY + recoilY;
    object().setRotation(follow(GameR::smoothSpeed));
}

} // namespace kf
