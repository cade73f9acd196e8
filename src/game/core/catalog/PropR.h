#pragma once

#include "engine/scene/Template.h"
#include "game/core/Masked.h"

#include <string>
#include <utility>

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
    /// Read from the catalog; nothing uses it.
    int resistance = 0;

    /// Assigning these changes them in memory only; the setters save. `damage` is the wear.
    int count = 0;
    int damage = 0;

    /// The decoy to throw, during a match.
    Template pref;

    /// Plain access to the fields; the setters change memory only.
    PropsClassify getPc() const { return pc; }
    const std::string& getName() const { return name; }
    const std::string& getSpriteName() const { return spriteName; }
    const std::string& getDesc() const { return desc; }
    int getCount() const { return count; }
    int getPrice() const { return price; }
    int getPower() const { return power; }
    int getDamage() const { return damage; }
    int getResistance() const { return resistance; }
    const Template& getPref() const { return pref; }
    void setName(std::string value) { name = std::move(value); }
    void setPc(PropsClassify value) { pc = value; }
    void setIndex(int value) { index = value; }
    void setSpriteName(std::string value) { spriteName = std::move(value); }
    void setDesc(std::string value) { desc = std::move(value); }
    void setPrice(int value) { price = value; }
    void setPower(int value) { power = value; }
    void setResistance(int value) { resistance = value; }
    void setPref(Template value) { pref = std::move(value); }

    /// Loads the saved state.
    void initProp();

    /// With `binit` these give a fresh install its starting value, and do nothing if one is saved.
    void setCount(int value, bool binit = false);
    void setDamage(int value, bool binit = false);
    /// Unlike `setCount`, it may go below 0. The count saturates.
    void add(int n);
};

} // namespace kf
