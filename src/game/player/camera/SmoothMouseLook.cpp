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
    takeCharge(object());
}

void SmoothMouseLook::onFrame()
{
    turnView(Time::scale() * (Application::isEditor ? pixelsPerMouseUnit : 1), recoilY);
}

void SmoothMouseLook::UpdateSmoothMouseLook()
{
    turnView(1, 0);
}

void SmoothMouseLook::turnView(float dragScale, float recoil)
{
    if (Time::scale() <= 0 || Time::delta() <= 0)
        return;
    turn(GamePlayR::move->lookDrag() * dragScale * xSS * degreesPerPixel() * Time::scale());
    inputY = rotationY + recoil;
    object().setRotation(follow(GameR::smoothSpeed));
}

} // namespace kf
