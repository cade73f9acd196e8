#include "game/player/older/SmoothMouseLookOld.h"

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "game/core/GameManagerR.h"
#include "game/core/GamePlayR.h"
#include "game/core/GameR.h"
#include "game/player/controls/MoveR.h"
#include "game/ui/framework/AdjustGui.h"

namespace kf {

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
    drag += Time::scale() * GamePlayR::move->lookDrag();
}

void SmoothMouseLookOld::onStep()
{
    turn(std::exchange(drag, Vec2(0)) * degreesPerPixel());
    inputY = rotationY;
    object().setRotation(follow(GameR::smoothSpeed));
}

} // namespace kf
