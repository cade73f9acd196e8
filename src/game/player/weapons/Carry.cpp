/*
 * Blocks the gun while the player sprints or the walker has it lowered, and says when it may fire
 * again. `step` updates the flags and the sprint clip, and `recovered` reads them.
 */
#include "game/player/weapons/Carry.h"

#include "engine/scene/Time.h"
#include "game/player/Clips.h"
#include "game/player/movement/FPSRigidBodyWalker.h"
#include "game/player/weapons/Ironsights.h"
#include "game/player/weapons/WeaponBehavior.h"

namespace kf {

void Carry::step()
{
    const bool running = rig.walker->sprint.canRun;
    if (std::exchange(sprintAnimState, running) != running)
        showSprint(running);
    const bool onLadder = rig.walker->gunLowered();
    // Writes in each step with the gun lowered and once more after it, to put the gun back.
    if (std::exchange(wasOnLadder, onLadder) || onLadder)
        rig.sights->switchMove = onLadder ? lowered : 0;

    canShoot = !running && !onLadder;
    if (!canShoot) {
        // Moves on while the gun is blocked, so recovery counts from the last such step.
        recoveryTime = Time::now();
        gun.magazine.interrupt();
    }
}

void Carry::reset()
{
    if (!clips)
        return;
    sprintAnimState = false;
    clips->stopPlaying();
    gun.object().setLocalEuler(Vec3(0));
}

bool Carry::recovered() const
{
    return canShoot && Time::now() > recoveryTime + (PistolSprintAnim ? 0.3f : 0.6f);
}

float Carry::gunAnimTime() const
{
    if (clips->playing())
        return clips->state(sprintClip()).normalizedTime();
    return sprintAnimState ? 1 : 0;
}

std::string_view Carry::sprintClip() const
{
    return PistolSprintAnim ? Clips::PistolSprinting : Clips::RifleSprinting;
}

void Carry::showSprint(bool running)
{
    // A negative speed runs the clip backwards, out of the sprint pose.
    clips->state(sprintClip()).speed = !running ? -1.5f : PistolSprintAnim ? 1.75f : 1.4f;
    clips->crossFade(sprintClip(), Clips::fadeTime);
}

} // namespace kf
