/*
 * Loads the player's profile from the saved preferences and keeps the two in step. `initPlayer`
 * fills the fields, and the setters then change a field and save it under its "P." key in one
 * statement. Match statistics go through `Statistics`, a short-lived set of references to four
 * fields that knows their keys, so the modes share one way of loading and booking. The weapon
 * catalog must exist before loading, and the map manager before a competitive match is booked.
 */
#include "game/core/PlayerR.h"

#include "engine/storage/Prefs.h"
#include "game/core/GameR.h"
#include "game/core/Saturated.h"
#include "game/core/campaign/MapManagerR.h"
#include "game/core/catalog/WeaponManagerR.h"
#include "game/player/older/PlayerRManager.h"

#include <fmt/core.h>

namespace kf {

namespace {

// What a profile without saved coins starts with.
constexpr int startingCoins = 3000;

/// The four counts of one mode, and the keys that they are saved under.
struct Statistics {
    char mode;
    // References into the profile, so a `Statistics` must not outlive it.
    int &wins, &losses, &kills, &headShots;
    std::string suffix;

    template <class Visit>
    void forEach(Visit visit) const
    {
        // Mode `C`, count "Win" and suffix "Map2" give "P.CWinMap2". With no suffix the key is
        // "P.CWin", the one that `setCWin` writes.
        const auto key = [&](std::string_view count) { return fmt::format("P.{}{}{}", mode, count, suffix); };
        visit(key("Win"), wins);
        visit(key("Lost"), losses);
        visit(key("Kills"), kills);
        visit(key("HeadShots"), headShots);
    }

    void load() const
    {
        forEach([](const std::string& key, int& count) { count = Prefs::getInt(key); });
    }

    // Adds to the counts in memory, so these must already belong to the same mode and map. A win
    // with 12 kills and 3 head shots turns 4, 1, 50 and 9 into 5, 1, 62 and 12.
    void book(bool win, int matchKills, int matchHeadShots) const
    {
        ++(win ? wins : losses);
        kills += matchKills;
        headShots += matchHeadShots;
        forEach([](const std::string& key, int count) { Prefs::setInt(key, count); });
        Prefs::save();
    }
};

// clang-format off
Statistics competitive(PlayerR& p, std::string suffix) { return {'C', p.CWin, p.CLost, p.CKills, p.CHeadShots, suffix}; }
// All maps borrow the same four `C` fields and differ in their keys alone, so loading one map's
// counts replaces another's.
Statistics onMap(PlayerR& p, int number) { return competitive(p, fmt::format("Map{}", number)); }
Statistics elite(PlayerR& p) { return {'E', p.EWin, p.ELost, p.EKills, p.EHeadShots}; }
Statistics sniper(PlayerR& p) { return {'S', p.SWin, p.SLost, p.SKills, p.SHeadShots}; }
Statistics knife(PlayerR& p) { return {'K', p.KWin, p.KLost, p.KKills, p.KHeadShots}; }
// clang-format on

GUNS savedGun(std::string_view key, GUNS fallback)
{
    const auto gun = GUNS(Prefs::getInt(key, int(fallback)));
    // A saved number that the catalog has no weapon for gives the fallback.
    return GameR::weaponManager->GetWeapon(gun) ? gun : fallback;
}

} // namespace

PlayerR& profile()
{
    // There is no null check: call it after start-up has made the profile.
    return *PlayerRManager::player;
}

void PlayerR::initPlayer()
{
    coins = Prefs::getInt("P.coins", startingCoins);
    defense = Prefs::getFloat("P.defense");
    loadGuns();
    // One key fills both fields. Later each has its own setter, and the value written last is what
    // both load next time.
    storeDefenseLevel = level = Prefs::getInt("P.level");
    levelUpgrade = Prefs::getFloat("P.levelUpgrade");
    for (const Statistics& statistics : {competitive(*this, ""), elite(*this), sniper(*this), knife(*this)})
        statistics.load();
    bGift1 = Prefs::getBool("P.Gift1");
    bGift2 = Prefs::getBool("P.Gift2");
    bGift3 = Prefs::getBool("P.Gift3");
    rateCount = Prefs::getInt("P.RateCount");
    killCount = Prefs::getInt("P.killcount");
}

void PlayerR::loadGuns()
{
    curSelectedGun = savedGun("P.curSelectedGun", GUNS::deagle);
    curSelectedMainGun = savedGun("P.curSelectedMainGun", GUNS::deagle);
    curSelectedSubGun = savedGun("P.curSelectedSubGun", GUNS::M16);

    // A locked gun here is a trial that the last run did not get to end.
    WeaponManagerR& catalog = *GameR::weaponManager;
    if (!catalog.weapon(curSelectedMainGun).active)
        catalog.EquipeGun(GUNS::deagle);
    if (!catalog.weapon(curSelectedSubGun).active)
        catalog.EquipeGun(catalog.weapon(GUNS::AK47).active ? GUNS::AK47 : GUNS::M16);
}

void PlayerR::save(int& field, std::string_view key, int value)
{
    Prefs::saveInt(key, field = value);
}

void PlayerR::save(bool& field, std::string_view key, bool value)
{
    Prefs::saveBool(key, field = value);
}

void PlayerR::setCoins(int n)
{
    // The assignment yields the masked field, which converts back to the plain number for saving.
    Prefs::saveInt("P.coins", coins = n);
}

void PlayerR::addCoins(int n)
{
    // 2147483600 coins plus 100 give 2147483647 instead of wrapping to a negative count.
    setCoins(saturatedSum(coins, n));
}

void PlayerR::setCurSelectedGun(GUNS gun)
{
    Prefs::saveInt("P.curSelectedGun", int(curSelectedGun = gun));
}

void PlayerR::setCurSelectedMainGun(GUNS gun)
{
    Prefs::saveInt("P.curSelectedMainGun", int(curSelectedMainGun = gun));
}

void PlayerR::setCurSelectedSubGun(GUNS gun)
{
    Prefs::saveInt("P.curSelectedSubGun", int(curSelectedSubGun = gun));
}

void PlayerR::setDefense(float d)
{
    Prefs::saveFloat("P.defense", defense = d);
}

void PlayerR::setDefLevel(int l)
{
    Prefs::saveInt("P.level", storeDefenseLevel = l);
}

void PlayerR::setLevelUpgrade(float f)
{
    Prefs::saveFloat("P.levelUpgrade", levelUpgrade = f);
}

void PlayerR::setCTJ(bool win, int kills, int headShots)
{
    // The `C` fields may hold the counts of another map, so this map's are loaded before the match
    // is added.
    const Statistics statistics = onMap(*this, GameR::mapManager->curMapIndex);
    statistics.load();
    statistics.book(win, kills, headShots);
}

void PlayerR::getCTJ(int mapIndex)
{
    onMap(*this, mapIndex).load();
}

void PlayerR::setSTJ(bool win, int kills, int headShots)
{
    sniper(*this).book(win, kills, headShots);
}

void PlayerR::setKTJ(bool win, int kills, int headShots)
{
    knife(*this).book(win, kills, headShots);
}

void PlayerR::setETJ(bool, int kills, int)
{
    // Keeps a record, not a sum: after a best of 20, a match with 15 kills leaves 20.
    if (kills > EKills)
        setEKills(kills);
    Prefs::save();
}

void PlayerR::addKillCount(int k)
{
    save(killCount, "P.killcount", saturatedSum(killCount, k));
}

} // namespace kf
