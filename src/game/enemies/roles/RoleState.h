#pragma once

namespace kf {

/// What an enemy of the wave modes is doing. "DestroyObj" is the crystal and "EggObj" the decoy.
enum class RoleState {
    None,
    Idle,
    Hide,
    RandomWalk,
    /// Standing at a hide point.
    ReadyFight,
    Fighting,
    FightingDestroyObj,
    FightingEggObj,
    FindingPlayer,
    FindingDestroyObj,
    FindingEggObj,
    Reload,
    Die,
    /// Flinching.
    Hited,
    /// Guarding a hostage.
    NurseHostage,
    SeekHostage
};

} // namespace kf
