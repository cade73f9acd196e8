/*
 * Turns the camera by a random kick for a shot and, if asked, adds to the look's recoil angles. It
 * reads the burst count of `Muzzle`, so the climb starts afresh when a burst ends.
 */
#include "game/player/weapons/Recoil.h"

#include "engine/math/Random.h"
#include "game/player/body/FPSPlayer.h"
#include "game/player/camera/SmoothMouseLook.h"
#include "game/player/movement/FPSRigidBodyWalker.h"
#include "game/player/weapons/WeaponBehavior.h"

namespace kf {

void Recoil::WeaponKick()
{
    const bool crawling = rig.walker->stance.crouched && rig.walker->moving();
    const float unsteadiness = rig.player->zoomed ? 1 : crawling ? 2.75f : 1.75f;
    const float side = Random::real(-2, 2) * kickSide * unsteadiness;
    const float up = Random::real(1.5f, 2) * kickUp * unsteadiness;
    if (useViewClimb)
        climb(up, side);
    const Quat kickRotation = fromEuler(rig.camera->localEuler() - Vec3(up, side, 0));
    // The camera goes a tenth of the way from the gun's rotation to the kicked angles.
    rig.camera->setLocalRotation(slerp(gun.object().localRotation(), kickRotation, 0.1f));
}

void Recoil::climb(float up, float side)
{
    Vec2 creep{viewClimbRight + side * 0.25f * viewClimbSide, up * 0.125f * viewClimbUp};
    if (useRecoilIncrease) {
        const int beyond = gun.muzzle.bulletsJustFired - shotsBeforeRecoil;
        // By default, counts up to 4 give 1.2, 5 gives about 1.61 and 6 about 2.12.
        const float growth = beyond > 0 ? std::pow(float(beyond + 1), 1.2f / viewKickIncrease) : 1.2f;
        creep *= Vec2(growth / 2, growth / 6);
    }
    if (viewClimbSide > 0 || viewClimbRight > 0)
        rig.look->recoilX += creep.x;
    if (viewClimbUp > 0)
        rig.look->recoilY += creep.y;
}

} // namespace kf
