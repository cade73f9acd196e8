#pragma once

#include "engine/scene/Ref.h"
#include "game/core/Masked.h"

#include <string>

namespace kf {

class Object;

/// One weapon: its numbers from the catalog and what the player has of it.
class WeaponR {
public:
    std::string name;
    /// Also ends each of the weapon's saved keys.
    std::string spriteName;
    bool bSniper = false;
    float initAttackPower = 0;
    int bulletsPerClip = 0;
    int clipPrice = 0;
    Masked<int> price;
    /// Videos that unlock it.
    int watchAds = 0;
    /// Seconds between shots, and for a reload.
    float FRATES = 0;
    float RELOAD = 0;

    /// Assigning these changes them in memory only; the setters save.
    bool active = false;
    int clips = 0;
    int bullets = 0;
    int LV = 0;
    /// Before the level's bonus.
    float attackPower2 = 0;

    int tryGunWatchedAds = 0;
    /// Seconds between the older controller's shots.
    float shootingInterval = 0;
    /// The weapon in hand, during a match.
    Ref<Object> pref;

    /// Loads the saved state.
    void initWeapon();

    /// Each level adds a fifth.
    float attackPower() const { return attackPower2 * (1 + float(LV) / 5); }
    int UpgradeToLvNeedCoins() const { return price / 5; }

    /// With `binit` these give a fresh install its starting value, and do nothing if one is saved.
    void setActive(bool value, bool binit = false);
    void setClips(int value, bool binit = false);
    void setBullets(int value, bool binit = false);
    void setLV(int value, bool binit = false);
    /// Adds spare clips and saves; the count saturates.
    void addClips(int count);
    /// Videos watched toward the unlock.
    int WatchedAds() const { return watchedAds; }
    void setWatchedAds(int count);

private:
    int watchedAds = 0;
};

} // namespace kf
