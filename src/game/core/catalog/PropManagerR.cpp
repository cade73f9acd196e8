/*
 * Builds the prop catalog from XML, then restores the player's counts, wear and selections.
 * Construction runs in a fixed order: items are read and sorted into lists, each list is checked,
 * saved state is loaded, and last the selections are fitted to the lists. Gloves, armor and
 * grenades are lists with one selected entry each; medical, decoy and radar are single records. A
 * new selection is saved at once.
 */
#include "game/core/catalog/PropManagerR.h"

#include "engine/platform/Log.h"
#include "engine/storage/Prefs.h"
#include "game/core/catalog/Catalog.h"

namespace kf {

namespace {

constexpr std::string_view gloveKey = "P.curSelectedGlove";
constexpr std::string_view armorKey = "P.curSelectedArmor";
constexpr std::string_view grenadeKey = "P.curSelectedGrenade";

int savedSelection(std::string_view key, const PropManagerR::List& list)
{
    const int index = Prefs::getInt(key);
    // The cast turns a negative index into a huge one, so a single comparison catches both ends. A
    // saved 5 in a list of 3 falls back to 0.
    return std::size_t(index) < list.size() ? index : 0;
}

} // namespace

PropManagerR::PropManagerR()
{
    // An empty list would leave even the fallback index 0 without a record. The single kinds need
    // no check, as they start out with a record.
    const auto checkKinds = [this] {
        if (gloves.empty() || armors.empty() || grenades.empty())
            throw std::runtime_error("needs at least one each of Gloves, Armor and Grenade");
    };
    Catalog::read(
        "props", "props", [this](const XmlElement& item) { readProp(item); }, checkKinds);
    // Has to follow the reading, since the keys end in each prop's `spriteName`. It also brings in
    // the starting counts that `readProp` has just saved.
    for (const auto& prop : records)
        prop->initProp();
    Log::info("gloves count:{}", gloves.size());
    Log::info("armors count:{}", armors.size());
    Log::info("grenades count:{}", grenades.size());
    Log::info("medical desc:{}", medical->desc);
    Log::info("decoy desc:{}", decoy->desc);
    Log::info("radar desc:{}", radar->desc);

    curSelectedGlove = savedSelection(gloveKey, gloves);
    curSelectedArmor = savedSelection(armorKey, armors);
    curSelectedGrenade = savedSelection(grenadeKey, grenades);
    Log::info("Start curSelectedGlove:{}", curSelectedGlove);
}

PropR& PropManagerR::newProp()
{
    return *records.emplace_back(std::make_unique<PropR>());
}

// Fields are applied in document order. `spriteName` has to come before `count`, because
// `setCount` builds its key from it. Unknown fields are ignored.
void PropManagerR::readProp(const XmlElement& item)
{
    PropR& prop = *allProps.emplace_back(&newProp());
    for (const XmlElement& field : item.children) {
        if (field.name == "name")
            prop.name = field.text;
        else if (field.name == "spriteName")
            prop.spriteName = field.text;
        else if (field.name == "desc")
            prop.desc = field.text;
        else if (field.name == "pc")
            classify(prop, field.text);
        else if (field.name == "count")
            prop.setCount(Catalog::integer(field), true);
        else if (field.name == "price")
            prop.price = Catalog::integer(field);
        else if (field.name == "power")
            prop.power = Catalog::integer(field);
        else if (field.name == "resistance")
            prop.resistance = Catalog::integer(field);
    }
}

// An unknown kind joins no list and keeps `PropsClassify::ALL`, though the prop still appears in
// `allProps`.
void PropManagerR::classify(PropR& prop, std::string_view kind)
{
    const auto join = [&](PropsClassify pc, List& list) {
        prop.pc = pc;
        // Taken before the push, so it is the position the prop is about to get: the third pair of
        // gloves gets 2.
        prop.index = int(list.size());
        list.push_back(&prop);
    };
    // Points the member at this prop instead of its initial record. If the catalog names the kind
    // twice, the last one wins.
    const auto become = [&](PropsClassify pc, PropR*& single) {
        prop.pc = pc;
        single = &prop;
    };
    if (kind == "Gloves")
        join(PropsClassify::Gloves, gloves);
    else if (kind == "Armor")
        join(PropsClassify::Armor, armors);
    else if (kind == "Grenade")
        join(PropsClassify::Grenade, grenades);
    else if (kind == "Medical")
        become(PropsClassify::Medical, medical);
    else if (kind == "Decoy")
        become(PropsClassify::Decoy, decoy);
    else if (kind == "Radar")
        become(PropsClassify::Radar, radar);
}

// `index` must be a valid position in `gloves`, because `IfEquipThisProp` uses it directly. The
// armor and grenade setters have the same rule for their lists.
void PropManagerR::setCurSelectedGlove(int index)
{
    Prefs::saveInt(gloveKey, curSelectedGlove = index);
}

void PropManagerR::setCurSelectedArmor(int index)
{
    Prefs::saveInt(armorKey, curSelectedArmor = index);
}

void PropManagerR::setCurSelectedGrenade(int index)
{
    Prefs::saveInt(grenadeKey, curSelectedGrenade = index);
}

// Uses the position set by `classify`. Kinds without a selection are ignored.
void PropManagerR::EquipProp(const PropR& p)
{
    if (p.pc == PropsClassify::Gloves)
        setCurSelectedGlove(p.index);
    else if (p.pc == PropsClassify::Armor)
        setCurSelectedArmor(p.index);
    else if (p.pc == PropsClassify::Grenade)
        setCurSelectedGrenade(p.index);
}

bool PropManagerR::IfEquipThisProp(const PropR& p) const
{
    // Compares addresses, so `p` must be the catalog's own record; a copy would never match.
    const bool selected =
        &p == gloves[curSelectedGlove] || &p == armors[curSelectedArmor] || &p == grenades[curSelectedGrenade];
    // Kinds without a selection count as equipped as soon as the player has one.
    return p.count > 0 && (selected || !ifNeedEquipBtn(p));
}

bool PropManagerR::ifNeedEquipBtn(const PropR& p)
{
    return p.pc == PropsClassify::Gloves || p.pc == PropsClassify::Armor || p.pc == PropsClassify::Grenade;
}

} // namespace kf
