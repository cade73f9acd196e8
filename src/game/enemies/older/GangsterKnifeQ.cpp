/*
 * Fights by nearness, not sight: he stabs only when close to the aim point and facing it, and
 * returns to the search once it is out of reach.
 */
#include "game/enemies/older/GangsterKnifeQ.h"

namespace kf {

void GangsterKnifeQ::ShootGun()
{
    if (attackIsDue())
        attack(Messages::KnifeShoot);
}

void GangsterKnifeQ::PlayFightingAi()
{
    if (!hasClip())
        return;
    keepStance();
    if (!NearTarget(towardPlayer)) {
        if (towardPlayer)
            Log::info("{}", distanceTo(towardPlayer->position()));
        Log::info("NotNearPlayer");
        ChangeRoleState(RoleState::FindingPlayer);
    } else if (TowardTarget(towardPlayer)) {
        ShootGun();
    }
}

void GangsterKnifeQ::PlayFindingPlayerAi()
{
    // Seeing the player only makes him chase.
    search(seesPlayer());
    if (NearTarget(towardPlayer))
        engage();
}

} // namespace kf
