/*
 * Moves a gunman between seeking a hostage, guarding him and fighting. The seeking step picks a
 * hostage, walks to him and hands over to guarding, which goes back to seeking if he is away from
 * his post. Both steps set one flag, and through it a later fight leads back to the hostage.
 */
#include "game/enemies/gunman/TerroristForResuedHostage.h"

#include "game/core/Tags.h"
#include "game/enemies/modes/HostageRescueModeManager.h"

namespace kf {

namespace {
constexpr float guardDistance = 1;
}

// His timer runs in other stances than a plain gunman's: he keeps crouching, and does not keep running.
void TerroristForResuedHostage::PlayFightingAi()
{
    fight(stance() == Stance::Crouch || stance() == Stance::Walk,
          bNursedHostage ? RoleState::SeekHostage : RoleState::FindingPlayer);
}

void TerroristForResuedHostage::SeekHostageAi()
{
    bNursedHostage = true;
    if (!hostageTran)
        chooseHostage();
    if (!hostageTran)
        return;
    // Read anew on each call, so the walk follows a hostage who has moved.
    destination = hostageTran->position();
    walkTo(destination);
    if (atHostage()) {
        halt();
        ChangeRoleState(RoleState::NurseHostage);
    }
    fightIfPlayerIsClose();
}

void TerroristForResuedHostage::NurseHostage()
{
    bNursedHostage = true;
    if (seesPlayer()) {
        ChangeRoleState(RoleState::Fighting);
        RandomDestination();
    } else if (!atHostage()) {
        ChangeRoleState(RoleState::SeekHostage);
    }
}

WaveManager& TerroristForResuedHostage::manager() const
{
    return *HostageRescueModeManager::hostageRescueModeManager;
}

void TerroristForResuedHostage::chooseHostage()
{
    // The list is shared, so references that have gone empty are dropped first; the scene is
    // searched only when none is left.
    std::erase_if(hostageObjs, [](const Ref<Object>& hostage) { return !hostage; });
    if (hostageObjs.empty())
        hostageObjs = Object::findAllWithTag(Tags::Hostage);
    if (!hostageObjs.empty())
        hostageTran = Random::pick(hostageObjs);
}

bool TerroristForResuedHostage::atHostage() const
{
    return distanceTo(man->destination()) <= guardDistance;
}

} // namespace kf
