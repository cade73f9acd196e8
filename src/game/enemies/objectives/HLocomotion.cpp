/*
 * Polls the rising clip through playThrough(), with bUp carried between frames, and reports its
 * end to the hostage.
 */
#include "game/enemies/objectives/HLocomotion.h"

#include "game/enemies/objectives/Hostage.h"

namespace kf {

HLocomotion::HLocomotion(Animator& animator, Hostage& hostage) : m_Animator(animator), hostage(hostage) { }

void HLocomotion::DoUp()
{
    if (up.playThrough(*m_Animator, bUp))
        hostage->StandComplete();
}

} // namespace kf
