#pragma once

namespace kf {

class Terrorist;

/// Gives a gunman who has just been spawned his numbers.
struct NumericalFactory {
    /// For the current mode; the zombie, elite, sniper and mixed modes have none here.
    static void EquipZombieNumerical(Terrorist& role, bool bZombie);
    /// For a wave of `number` enemies. Does nothing with `bZombie`: zombies keep their template's numbers.
    static void EquipZombieEliteModeNumerical(Terrorist& role, bool bZombie, int wave, int number);
};

} // namespace kf
