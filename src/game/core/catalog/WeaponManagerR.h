#pragma once

#include "game/core/catalog/GUNS.h"
#include "game/core/catalog/WeaponR.h"

#include <span>
#include <vector>

namespace kf {

/// The weapon catalog, and the rules for equipping a main and a sub gun.
class WeaponManagerR {
public:
    /// Catalog positions by category. Some lie beyond the catalog and name no weapon.
    static constexpr int wpAll[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    static constexpr int wpSniperIndex[] = {1, 3, 4, 5, 6};
    static constexpr int wpHandgunIndex[] = {9, 10};
    static constexpr int wpShotgunIndex[] = {17, 18};
    static constexpr int wpKnifeIndex[] = {55, 45};
    static constexpr int wpRifleIndex[] = {0, 1, 6, 7, 8, 13, 14, 15};
    static constexpr int wpHeavyMachineGunIndex[] = {2, 3, 4, 5, 16};
    static constexpr int mainGunIndex[] = {1, 3, 4, 5, 6, 7};
    static constexpr int subGunIndex[] = {0, 2, 8, 9, 10, 11};

    /// In `GUNS` order.
    std::vector<WeaponR> weapons;

    /// Reads the "Weapons" catalog and the saved state. Throws AssetError.
    WeaponManagerR();

    /// Null for a position that names no weapon.
    WeaponR* GetWeapon(GUNS index);
    /// For a gun that must exist; throws otherwise.
    WeaponR& weapon(GUNS index) { return weapons.at(std::size_t(index)); }
    WeaponR& GetCurSelectWeapon() { return weapon(getCurSelectedGun()); }
    GUNS getCurSelectedGun() const;
    GUNS getCurSelectedMainGun() const;
    GUNS getCurSelectedSubGun() const;

    /// Puts the weapon in hand, and makes it the main or the sub gun if it is one of those kinds.
    void EquipeGun(GUNS index);
    /// Puts the main gun in hand, unless it or the sub gun is.
    void EquipeCurSelectedGun();
    void EquipSniperWp() { equipSubGunFrom(wpSniperIndex); }
    void EquipKnifeWp() { equipSubGunFrom(wpKnifeIndex); }
    void SetGunActive(GUNS index) { weapon(index).setActive(true); }
    void SetWeaponsPref(std::span<const Ref<Object>> objects);
    /// These two have no effect: the weapon holder does the switching, and nothing is sold for money.
    void SwitchWeapon(GUNS) { }
    void InitWpRMB() { }

    bool CheckCurGunEquiped(GUNS index) const;
    static bool CheckBMainGun(GUNS index) { return listed(mainGunIndex, index); }
    static bool CheckBSubGun(GUNS index) { return listed(subGunIndex, index); }
    static bool isSniper(GUNS index) { return listed(wpSniperIndex, index); }
    static bool isJuji(GUNS index) { return isSniper(index); }
    static bool isKnife(GUNS index) { return listed(wpKnifeIndex, index); }
    bool isJujiCurSelectGun() const { return isSniper(getCurSelectedGun()); }
    bool isMainGunCurSelectGun() const { return CheckBMainGun(getCurSelectedGun()); }

private:
    static bool listed(std::span<const int> table, GUNS index);
    void equipSubGunFrom(std::span<const int> table);
};

} // namespace kf
