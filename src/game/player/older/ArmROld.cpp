/*
 * Finds and shows the crosshair's object, then scales its aiming point to the screen.
 */
#include "game/player/older/ArmROld.h"

#include "engine/scene/Object.h"
#include "game/ui/framework/AdjustGui.h"

namespace kf {

void ArmROld::InitArm()
{
    constexpr Vec2 designAimPoint{400, 300};
    if (!armObj)
        armObj = Object::findNamed("Arms");
    if (!armObj->active()) {
        // Descendants are activated one by one, since each may have been switched off itself.
        for (const Ref<Object>& each : armObj->withDescendants())
            each->setActive(true);
    }
    settle();
    // Scales of 2 and 1.5 give (800, 450).
    armVec3 = designAimPoint * Vec2(AdjustGui::xScale, AdjustGui::yScale);
}

} // namespace kf
