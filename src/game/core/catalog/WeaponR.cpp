/*
 * Loads and saves what the player has of one weapon, each value under a Prefs key made of a prefix
 * and spriteName. Keys are built anew at each call, so spriteName must be set first and stay the
 * same afterwards.
 */
#include "game/core/catalog/WeaponR.h"

#include "engine/platform/Log.h"
#include "engine/storage/Prefs.h"
#include "game/core/Saturated.h"
#include "game/core/catalog/Catalog.h"

namespace kf {

void WeaponR::initWeapon()
{
    bullets = Prefs::getInt("W.bullet" + spriteName);
    const float savedPower = Prefs::getFloat("W.attackPower" + spriteName);
    // With nothing above 0 saved, an initAttackPower of 40 is used, and attackPower() then gives
    // 56 at LV 2.
    attackPower2 = savedPower > 0 ? savedPower : initAttackPower;
    active = Prefs::getBool("W.active" + spriteName);
    clips = Prefs::getInt("W.clips" + spriteName);
    LV = Prefs::getInt("W.LV" + spriteName);
    watchedAds = Prefs::getInt("W.WatchedAds" + spriteName);
}

void WeaponR::setActive(bool value, bool binit)
{
    const std::string key = "W.active" + spriteName;
    // A starting value yields to a saved one and leaves the field alone; initWeapon fills it in
    // later.
    if (!binit)
        Log::info("{}{}", key, value);
    else if (Prefs::has(key))
        return;
    Prefs::saveBool(key, active = value);
}

void WeaponR::setClips(int value, bool binit)
{
    Catalog::store(clips, "W.clips" + spriteName, value, binit);
}

void WeaponR::setBullets(int value, bool binit)
{
    Catalog::store(bullets, "W.bullet" + spriteName, value, binit);
}

void WeaponR::setLV(int value, bool binit)
{
    Catalog::store(LV, "W.LV" + spriteName, value, binit);
}

void WeaponR::addClips(int count)
{
    setClips(saturatedSum(clips, count));
}

void WeaponR::setWatchedAds(int count)
{
    Prefs::saveInt("W.WatchedAds" + spriteName, watchedAds = count);
}

} // namespace kf
