/*
 * Turns a gunman's movements into animator requests, layer weights and blend values. The reload
 * has to be asked for frame after frame, since its end is noticed only by polling.
 */
#include "game/enemies/gunman/TLocomotion.h"

#include "game/enemies/roles/RoleI.h"

namespace kf {

TLocomotion::TLocomotion(Animator& animator, RoleI& terrorist) : m_Animator(animator), terrorist(terrorist) { }

void TLocomotion::DoShoot(float pitch)
{
    shoot.request(*m_Animator);
    m_Animator->setFloat(fShoot, pitch);
}

void TLocomotion::DoReload()
{
    // At weight 0 the aiming layer no longer covers the arms of the reload clip.
    m_Animator->setLayerWeight(upperBody, 0);
    if (reload.playThrough(*m_Animator, bReload))
        terrorist->ReloadComplete();
}

void TLocomotion::DoDie(int variant)
{
    withWholeBody(die);
    m_Animator->setFloat(fDie, float(variant));
}

void TLocomotion::withWholeBody(const AnimatorState& state)
{
    m_Animator->setLayerWeight(upperBody, 0);
    state.request(*m_Animator);
}

void TLocomotion::whileAiming(const AnimatorState& legs, float pitch)
{
    // Full weight lets the aim show over the legs' state, which is requested separately.
    m_Animator->setLayerWeight(upperBody, 1);
    legs.request(*m_Animator);
    aim.request(*m_Animator);
    m_Animator->setFloat(fShoot, pitch);
}

} // namespace kf
