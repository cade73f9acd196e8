#include "game/player/movement/Stance.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "game/core/PlayerR.h"
#include "game/player/movement/FPSRigidBodyWalker.h"
#include "game/ui/match/PlayUI.h"

namespace kf {

void Stance::start()
{
    // A little short of standing height: the body and the eyes rise to it once the match has settled.
    const float startingHeight = 2 + playerHeightMod;
    walker.capsule->setSize(startingHeight / 4, startingHeight);
}

void Stance::answerRequest()
{
    const bool offTheGround = walker.water.swimming || walker.climbing;
    const bool asked = PlayUI::playUIScript->bCrouch && !offTheGround;
    if (asked && !crouched) {
        crouched = true;
        walker.sprint.sprintActive = false;
    } else if (crouched && (asked || offTheGround || walker.sprint.sprintActive)) {
        tryToStand();
    }
}

bool Stance::tryToStand()
{
    // From the body's middle, because a cast does not see a ceiling that it starts in.
    const CapsuleCollider& capsule = *walker.capsule;
    const float reach = capsule.height() / 2 + playerHeightMod + 0.4f;
    crouched =
        Physics::sphereCast({walker.object().position(), Axis::up}, capsule.radius() * 0.9f, reach, walker.clipMask)
            .has_value();
    return !crouched;
}

void Stance::stepHeights()
{
    constexpr float settlingTime = 0.5f;
    if (Time::sinceSceneLoad() < settlingTime)
        return;
    const bool low = crouched || profile().blood <= 0;
    const float change = (playerHeightMod + (low ? 5 : 2.25f)) * Time::delta();
    midPos = moveTowards(midPos, standingCamHeight() * (low ? crouchHeightPercentage : 1), change);

    CapsuleCollider& capsule = *walker.capsule;
    const float height = standingCapsuleheight() * (low ? crouchHeightPercentage * 1.25f : 1);
    if (capsule.height() != height && (low || !PlayUI::playUIScript->bJump))
        capsule.setSize(capsule.radius(), moveTowards(capsule.height(), height, change));
}

} // namespace kf
