/*
 * Picks a style for the player's present movement each frame and eases the amounts of both bobs
 * towards it, while the wave speeds change at once.
 */
#include "game/player/camera/BobGait.h"

#include "engine/scene/Time.h"
#include "game/player/camera/Bob.h"
#include "game/player/movement/FPSRigidBodyWalker.h"
#include "game/player/weapons/Ironsights.h"

namespace kf {

void BobGait::onFrame()
{
    const Style style = wanted();
    // In the air, unless aiming, the amounts shrink to the zeros of a default Style, faster than
    // they build up on the ground.
    if (rig.walker->grounded || rig.sights->aiming())
        approach(style, 0.5f, 0.75f);
    else
        approach({}, 1, 2);
    vertical->bobbingSpeed = rig.walker->water.swimming ? style.speed / 2 : style.speed;
    // The sideways wave takes twice as long as the vertical one: walking gives 12 and 6, swimming
    // 6 and 3.
    horizontal->bobbingSpeed = vertical->bobbingSpeed / 2;
}

BobGait::Style BobGait::wanted() const
{
    // Aiming comes before sprinting, crouching and the doubled roll of swimming.
    if (rig.sights->aiming())
        return zoom;
    const FPSRigidBodyWalker& walker = *rig.walker;
    Style style = walker.sprint.canRun ? sprint : walker.stance.crouched ? crouch : walk;
    if (walker.water.swimming)
        style.roll *= 2;
    return style;
}

void BobGait::approach(const Style& style, float offsetRate, float angleRate)
{
    const auto ease = [](float& amount, float target, float rate) {
        // From walk to sprint, the vertical amount goes from 0.075 to 0.16, which takes 0.17 s at
        // a rate of 0.5.
        amount = moveTowards(amount, target, rate * Time::delta());
    };
    ease(horizontal->bobbingAmount, style.horizontal, offsetRate);
    ease(vertical->bobbingAmount, style.vertical, offsetRate);
    ease(vertical->pitchingAmount, style.pitch, angleRate);
    ease(vertical->rollingAmount, style.roll, angleRate);
}

} // namespace kf
