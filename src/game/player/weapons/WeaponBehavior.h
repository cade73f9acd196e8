#pragma once

#include "game/core/catalog/GUNS.h"
#include "game/player/PlayerPart.h"
#include "game/player/weapons/Ballistics.h"
#include "game/player/weapons/Carry.h"
#include "game/player/weapons/Ejector.h"
#include "game/player/weapons/Magazine.h"
#include "game/player/weapons/Muzzle.h"
#include "game/player/weapons/Recoil.h"

namespace kf {

class WeaponR;

/// One slot of the weapon holder. While its object is active it turns the held fire button into shots, swings or
/// throws. Its ammunition lives in its own record of the catalog.
class WeaponBehavior : public PlayerPart {
public:
    /// Its slot in the holder.
    int weaponNumber = 0;
    bool haveWeapon = false;
    bool droppable = true;
    bool addsToTotalWeaps = true;
    bool dropWillDupe = false;
    /// The empty hands, which need nothing else to be set.
    bool unarmed = false;

    /// The visible weapon, with its clips.
    Ref<Object> weaponMesh;
    /// Called once, when the weapon is first taken in hand: the scene's chance to load its model late.
    std::function<void(WeaponBehavior&)> furnish;

    bool showAimingCrosshair = true;
    bool canZoom = true;
    /// The field of view while aiming.
    float zoomFOV = 55;
    bool semiAuto = false;
    /// The fire-mode key switches `semiAuto`.
    bool fireModeSelectable = false;
    bool fireableUnderwater = true;
    /// Above 0 it is a melee weapon, whose blow lands this many seconds into the swing.
    float meleeSwingDelay = 0;
    /// Seconds from being taken in hand to the first shot.
    float readyTime = 0.6f;
    float fireAnimSpeed = 1;
    float readyAnimSpeed = 1;
    /// Spare clips beyond this are lost when the weapon is first taken in hand.
    int maxAmmo = 999;
    AudioClip fireSnd, noammoSnd, readySnd;

    Ballistics ballistics{*this, rig};
    Magazine magazine{*this, rig};
    Muzzle muzzle{*this, rig};
    Recoil recoil{*this, rig};
    Ejector ejector{*this, rig};
    Carry carry{*this, rig};

    GUNS kind() const { return GUNS(weaponNumber - 1); }
    WeaponR& weapon() const;
    bool isGrenade() const { return kind() == GUNS::BOMB; }
    bool isMelee() const { return meleeSwingDelay > 0; }
    ClipPlayer& modelClips() const;

    /// Rounds in the clip, and spare clips. They change the record in memory only.
    int bulletsLeft() const;
    void setBulletsLeft(int bullets);
    int ammo() const;
    void setAmmo(int clips);
    /// Takes the spare clips from the record, after they were changed there.
    void SetAmmo();

    float sinceShot() const;
    /// The last shot's interval has not passed.
    bool shooting() const;
    /// In hand, with the switch and the ready time over.
    bool ready() const;
    /// Fires if the weapon can.
    void Fire();

    // The weapon's own operations, which its parts carry out.
    void HitObject(const Hit& hit, Vec3 direction) { ballistics.HitObject(hit, direction); }
    static Vec3 SprayDirection() { return Ballistics::SprayDirection(); }
    void WeaponKick() { recoil.WeaponKick(); }
    void MuzzFlash() { muzzle.MuzzFlash(); }
    Routine SpawnShell() { return ejector.SpawnShell(); }
    Routine Reload() { return magazine.Reload(); }
    bool BreakBombAndRescueHostage() { return ballistics.BreakBombAndRescueHostage(); }
    void FireOneShot();
    Routine BomeToReady();

    /// Opens the scope.
    void HideWp();
    /// Closes the scope for a second.
    void ShowWp();
    /// Closes the scope for good.
    void leaveScope();

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onFrame() override;
    void onStep() override;

    void makeReady();
    void pullTrigger();
    Routine swing();
    void playFireSound();
    void dryClick();

    float shootStartTime = -1000;
    /// When it was last taken in hand.
    float startTime = 0;
    /// This press has had its one shot, and its one dry click.
    bool semiState = false;
    bool clicked = false;
    bool swingSide = false;
};

} // namespace kf
