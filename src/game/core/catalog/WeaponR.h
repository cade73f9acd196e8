#pragma once

#include "engine/scene/Ref.h"
#include "game/core/Masked.h"

#include <string>
#include <utility>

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

    /// Plain access to the fields; the setters change memory only.
    const std::string& getName() const { return name; }
    const std::string& getSpriteName() const { return spriteName; }
    int getBulletsPerClip() const { return bulletsPerClip; }
    float getInitAttackPower() const { return initAttackPower; }
    int getClipPrice() const { return clipPrice; }
    int getPrice() const { return price; }
    bool isActive() const { return active; }
    int getClips() const { return clips; }
    int getBullets() const { return bullets; }
    int getLV() const { return LV; }
    float getFRATES() const { return FRATES; }
    float getRELOAD() const { return RELOAD; }
    const Ref<Object>& getPref() const { return pref; }
    void setName(std::string value) { name = std::move(value); }
    void setSpriteName(std::string value) { spriteName = std::move(value); }
    void setInitAttackPower(float value) { initAttackPower = value; }
    void setBulletsPerClip(int value) { bulletsPerClip = value; }
    void setClipPrice(int value) { clipPrice = value; }
    void setPrice(int value) { price = value; }
    void setFRATES(float value) { FRATES = value; }
    void setRELOAD(float value) { RELOAD = value; }
    void setPref(Ref<Object> value) { pref = std::move(value); }
    void SetShootingInterval(float value) { shootingInterval = value; }

    /// Loads the saved state.
    void initWeapon();

    /// Each level adds a fifth.
    float attackPower() const { return attackPower2 * (1 + float(LV) / 5); }
    /// Sets the power before levels, in memory only.
    void attackPower(float power) { attackPower2 = power; }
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
