#pragma once

#include "game/enemies/roles/Role.h"

namespace kf {

/// The base of enemies that are driven by a state-machine animator. Each change of state gives one a new destination,
/// and a hit turns him on the player.
class RoleI : public Role {
public:
    void ChangeRoleState(RoleState rs) override;
    /// Keeps the destination.
    void SetRoleState(RoleState rs) { Role::ChangeRoleState(rs); }
    /// In `Hide`, always a hide point.
    void RandomDestination() override;
    virtual void ReloadComplete() { }

    /// One step of behaviour.
    void UpdateRole();

protected:
    RoleI() : Role(0.5f) { }

private:
    void reactToHit() override;
    void RoleDIe() override;
};

} // namespace kf
