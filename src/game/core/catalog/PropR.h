#pragma once

#include "engine/scene/Template.h"
#include "game/core/Masked.h"

namespace kf {

/// `ALL` is a filter of the screens, and the kind of a prop whose catalog entry names none.
enum class PropsClassify { ALL, Gloves, Armor, Medical, Grenade, Decoy, Radar };

/// A consumable or a piece of equipment: its numbers from the catalog and how many the player has.
class PropR {
public:
    PropsClassify pc = PropsClassify::ALL;
    std::string name;
    /// Also ends each of the prop's saved keys.
    std::string spriteName;
    std::string desc;
    /// Its position among the gloves, armors or grenades.
    int index = 0;
    Masked<int> price;
    /// Armor: extra health. Gloves: the crosshair's spread. Grenade: blast radius and cool-down. Decoy: cool-down.
    int power = 0;

    /// Assigning these changes them in memory only; the setters save. `damage` is the wear.
    int count = 0;
    int damage = 0;

    /// The decoy to throw, during a match.
    Template pref;

    /// Loads the saved state.
    void initProp();

    /// With `binit` these give a fresh install its starting value, and do nothing if one is saved.
    void setCount(int value, bool binit = false);
    void setDamage(int value, bool binit = false);
    /// Unlike `setCount`, it may go below 0. The count saturates.
    void add(int n);
};

} // namespace kf
