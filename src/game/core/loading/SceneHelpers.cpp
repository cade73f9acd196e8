/*
 * Applies the frame rate each time MaxFPS is enabled, and corrects one axis of an SFY object's
 * scale at start.
 */
#include "game/core/loading/SceneHelpers.h"

#include "engine/platform/Application.h"
#include "engine/scene/Object.h"
#include "game/ui/framework/AdjustGui.h"

namespace kf {

void MaxFPS::onEnable()
{
    Application::targetFrameRate = maxFPS;
    setEnabled(false);
}

void SFY::onStart()
{
    Vec3 scale = object().localScale();
    // With an xScale of 1 and a yScale of 1.25, y shrinks to 0.8 of its size.
    if (AdjustGui::xScale > AdjustGui::yScale)
        scale.x = AdjustGui::yScale / AdjustGui::xScale;
    else
        scale.y *= AdjustGui::xScale / AdjustGui::yScale;
    object().setLocalScale(scale);
}

} // namespace kf
