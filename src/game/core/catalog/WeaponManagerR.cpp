/*
 * Builds the weapon list from the catalog in two passes, then handles which guns are equipped.
 * Reading an item fills in its numbers and stores starting values for clips and the active flag;
 * afterwards each weapon loads its saved state. The selected guns live in the player's profile,
 * and the equip methods choose between its main and sub slots by the position tables in the
 * header.
 */
#include "game/core/catalog/WeaponManagerR.h"

#include "engine/platform/Log.h"
#include "engine/platform/Text.h"
#include "game/core/PlayerR.h"
#include "game/core/catalog/Catalog.h"

#include <algorithm>
#include <limits>

namespace kf {

namespace {

/// In the catalog, an attack that kills anything.
constexpr float unlimitedPower = -1;

void readField(WeaponR& weapon, const XmlElement& field)
{
    if (field.name == "name") {
        weapon.name = field.text;
    } else if (field.name == "spriteName") {
        weapon.spriteName = field.text;
    } else if (field.name == "initAttackPower") {
        const float power = Catalog::real(field);
        weapon.initAttackPower = power == unlimitedPower ? std::numeric_limits<float>::max() : power;
    } else if (field.name == "bulletsPerClip") {
        weapon.bulletsPerClip = Catalog::integer(field);
    } else if (field.name == "clipPrice") {
        weapon.clipPrice = Catalog::integer(field);
    } else if (field.name == "price") {
        weapon.price = Catalog::integer(field);
    } else if (field.name == "watchAds") {
        weapon.watchAds = Catalog::integer(field);
    } else if (field.name == "clips") {
        // The save key is built from spriteName, so an item must list spriteName before clips and
        // active; otherwise the starting value would go under a key without it.
        weapon.setClips(Catalog::integer(field), true);
    } else if (field.name == "active") {
        weapon.setActive(Catalog::boolean(field), true);
    } else if (field.name == "FRATES") {
        weapon.FRATES = Catalog::real(field);
    } else if (field.name == "RELOAD") {
        weapon.RELOAD = Catalog::real(field);
    }
}

WeaponR readWeapon(const XmlElement& item)
{
    WeaponR weapon;
    for (const XmlElement& field : item.children)
        readField(weapon, field);

    const auto attribute = item.attributes.find("id");
    const std::optional<int> id = attribute == item.attributes.end() ? std::nullopt : parseInt(attribute->second);
    // A missing id counts as 0 and is refused. Ids start at 1 and gun positions at 0: id 2 gives
    // position 1, which is in the sniper table.
    if (id.value_or(0) < 1 || weapon.bulletsPerClip < 1)
        throw std::runtime_error(fmt::format("\"{}\" needs an id and a bulletsPerClip of 1 or more", weapon.name));
    weapon.bSniper = WeaponManagerR::isSniper(GUNS(*id - 1));
    return weapon;
}

} // namespace

WeaponManagerR::WeaponManagerR()
{
    const auto checkCount = [this] {
        if (weapons.size() != weaponCount)
            throw std::runtime_error(fmt::format("lists {} weapons instead of {}", weapons.size(), weaponCount));
    };
    Catalog::read(
        "Weapons", "weapons", [this](const XmlElement& item) { weapons.push_back(readWeapon(item)); }, checkCount);
    // Has to follow the read, since a weapon without a saved power falls back on initAttackPower.
    for (WeaponR& weapon : weapons)
        weapon.initWeapon();
    Log::info("Weapon Count:{}", weapons.size());
}

WeaponR* WeaponManagerR::GetWeapon(GUNS index)
{
    return std::size_t(index) < weapons.size() ? &weapon(index) : nullptr;
}

GUNS WeaponManagerR::getCurSelectedGun() const
{
    return profile().getCurSelectedGun();
}

GUNS WeaponManagerR::getCurSelectedMainGun() const
{
    return profile().getCurSelectedMainGun();
}

GUNS WeaponManagerR::getCurSelectedSubGun() const
{
    return profile().getCurSelectedSubGun();
}

void WeaponManagerR::EquipeGun(GUNS index)
{
    // A gun in neither table, such as 12, is put in hand and leaves both slots as they were.
    if (CheckBMainGun(index))
        profile().setCurSelectedMainGun(index);
    else if (CheckBSubGun(index))
        profile().setCurSelectedSubGun(index);
    profile().setCurSelectedGun(index);
}

void WeaponManagerR::EquipeCurSelectedGun()
{
    if (!CheckCurGunEquiped(getCurSelectedGun()))
        profile().setCurSelectedGun(getCurSelectedMainGun());
}

void WeaponManagerR::SetWeaponsPref(std::span<const Ref<Object>> objects)
{
    // More objects than weapons throws at the first surplus one; fewer leaves the remaining
    // weapons' pref untouched.
    for (std::size_t i = 0; i < objects.size(); ++i)
        weapons.at(i).pref = objects[i];
}

bool WeaponManagerR::CheckCurGunEquiped(GUNS index) const
{
    return index == getCurSelectedMainGun() || index == getCurSelectedSubGun();
}

bool WeaponManagerR::listed(std::span<const int> table, GUNS index)
{
    return std::ranges::find(table, int(index)) != table.end();
}

void WeaponManagerR::equipSubGunFrom(std::span<const int> table)
{
    if (listed(table, getCurSelectedSubGun()))
        return;
    // Table order is the order of preference: for snipers, with 1 locked and 3 active, 3 is taken.
    // Positions beyond the catalog give null and are skipped, and if nothing is active the sub gun
    // stays.
    for (const int index : table) {
        if (const WeaponR* candidate = GetWeapon(GUNS(index)); candidate && candidate->active)
            return profile().setCurSelectedSubGun(GUNS(index));
    }
}

} // namespace kf
