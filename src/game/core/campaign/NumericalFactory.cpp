/*
 * Copies numbers from the difficulty tables into a gunman through his setters. The current mode
 * picks both the table and the manager whose `ai` rating feeds it, while elite waves have their
 * own entry point driven by wave and size. Both paths end in `equip`, which gives the same health
 * and defense to all. The role's `gtType` must be set beforehand, because it decides a rifleman's
 * firing interval.
 */
#include "game/core/campaign/NumericalFactory.h"

#include "game/core/GameR.h"
#include "game/core/campaign/ModeManagerR.h"
#include "game/enemies/gunman/Terrorist.h"
#include "game/enemies/modes/BreakBombModeManager.h"
#include "game/enemies/modes/GangsterQModeManager.h"
#include "game/enemies/modes/HostageRescueModeManager.h"

namespace kf {

namespace {

void equip(Terrorist& role, float force, float interval, float hitChance)
{
    role.SetAttackforce(force);
    role.SetDefense(NumericalGunmanMode::getDefense());
    role.SetBlood(NumericalGunmanMode::geHp());
    role.SetAttackTimeInterval(interval);
    role.SetHitPlayRandom(hitChance);
}

// The table is a template parameter because a table can hide the shared interval with its own: an
// AK47 fires every 0.101 s with the competitive table but every 0.1173333 s with the elite one.
// Types other than the AK47 get the M4's interval.
template <class Table>
float shotInterval(const Terrorist& role)
{
    return role.gtType == GType::GTAK47 ? Table::getAK47AttackTimeInterval() : Table::getM4AttackTimeInterval();
}

// Hostage and bomb matches come here too, so their gunmen get the competitive table's numbers and
// only `ai` differs.
void equipRifleman(Terrorist& role, int ai)
{
    using Table = NumericalCompetitiveModeManager;
    equip(role, Table::getAtk(), shotInterval<Table>(role), Table::getHitRate(float(ai)));
    role.SetRoleAi(float(ai));
    Log::info("gangster.hitPlayRandom:{}", role.hitPlayRandom);
    Log::info("rewardCoins:0");
}

void equipKnifeFighter(Terrorist& role, int ai)
{
    using Table = NumericalKnifeModeManager;
    equip(role, Table::getAtk(), Table::getAttackTimeInterval(), Table::getHitRate(ai));
    role.SetRoleAi(float(ai));
}

} // namespace

void NumericalFactory::EquipZombieNumerical(Terrorist& role, bool)
{
    switch (GameR::modeManager->curMode) {
    case GameMode::CompetitiveMode:
        return equipRifleman(role, GangsterQModeManager::ai);
    case GameMode::HostageRescue:
        return equipRifleman(role, HostageRescueModeManager::ai);
    case GameMode::BreakBomb:
        return equipRifleman(role, BreakBombModeManager::ai);
    case GameMode::KnifeMode:
        return equipKnifeFighter(role, GangsterQModeManager::ai);
    default:
        return;
    }
}

void NumericalFactory::EquipZombieEliteModeNumerical(Terrorist& role, bool bZombie, int wave, int number)
{
    using Table = NumericalEliteModeManager;
    if (bZombie)
        return;
    // The wave stands in for the table's level, so later and larger waves hit harder, up to the
    // table's cap of 20.
    const float force = Table::getAtk(number, wave);
    equip(role, force, shotInterval<Table>(role), Table::getHitRateGangster());
}

} // namespace kf
