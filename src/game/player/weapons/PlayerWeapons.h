#pragma once

#include "engine/audio/Audio.h"
#include "game/core/Order.h"
#include "game/core/catalog/GUNS.h"
#include "game/player/PlayerPart.h"

namespace kf {

class WeaponBehavior;

/// The weapon holder: it carries one object for each weapon, shows one of them, and switches between them.
class PlayerWeapons : public PlayerPart {
public:
    static constexpr int emptyHands = 0;
    static constexpr int slotOf(GUNS gun) { return int(gun) + 1; }
    /// The first seconds of a scene, in which weapons change without show and are not reloaded.
    static bool sceneIsSettling();

    /// By slot.
    std::vector<Ref<Object>> weaponOrder;
    /// It cannot be dropped, and is taken when the others are gone.
    int backupWeapon = 1;
    Color waterMuzzleFlashColor = Colors::white;
    AudioClip changesnd;
    /// One source for shots, and one for all other sounds of a weapon.
    Ref<AudioSource> firefx;
    Ref<AudioSource> otherfx;

    int currentWeapon = emptyHands;
    /// The droppable weapons held.
    int totalWeapons = 0;
    /// When the last switch began.
    float switchTime = 0;
    /// A weapon was dropped since the last switch.
    bool dropWeapon = false;

    WeaponBehavior& weapon(int slot) const;
    WeaponBehavior& current() const { return weapon(currentWeapon); }
    bool switching() const;

    /// Lowers the weapon in hand and shows the one in slot `index`. The profile's gun is the caller's to set.
    Routine SelectWeapon(int index);
    void UpdateTotalWeapons();
    void DropIndicatedWeapon(int slot);
    void DropIndicatedWeapon1(int slot) { DropIndicatedWeapon(slot); }

private:
    int order() const override { return Order::PlayerWeapons; }
    void onStart() override;
    void onFrame() override;

    void show(int slot);
    void dropOnDeath();
    void keepSoundsInTime();

    bool deadDropped = false;
    bool audioPaused = false;
};

} // namespace kf
