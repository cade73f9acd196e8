/*
 * Owns the prop records and hands out references and raw pointers to them, which stay valid as
 * long as the manager lives. The lists and single pointers are views into `records`. Each
 * selection is an index into its own list, so the getters for selected props follow a new
 * selection at once.
 */
#pragma once

#include "game/core/catalog/PropR.h"

#include <memory>
#include <vector>

namespace kf {

struct XmlElement;

/// The prop catalog, with the selected gloves, armor and grenade.
class PropManagerR {
public:
    using List = std::vector<PropR*>;

    /// Reads the "props" catalog and the saved state. Throws AssetError.
    PropManagerR();

    const List& getAllProps() const { return allProps; }
    const List& getGloves() const { return gloves; }
    const List& getArmors() const { return armors; }
    const List& getGrenades() const { return grenades; }
    PropR& getMedical() { return *medical; }
    PropR& getDecoy() { return *decoy; }
    PropR& getRadar() { return *radar; }
    // `at` throws on an index outside the list, and so do the getters for selected props built on
    // these three.
    PropR& getGlove(int i) { return *gloves.at(i); }
    PropR& getArmor(int i) { return *armors.at(i); }
    PropR& getGrenade(int i) { return *grenades.at(i); }

    PropR& getCurSelectedGloves() { return getGlove(curSelectedGlove); }
    PropR& getCurSelectedArmor() { return getArmor(curSelectedArmor); }
    PropR& getCurSelectedGrenades() { return getGrenade(curSelectedGrenade); }
    int getCurSelectedGlovesCount() { return getCurSelectedGloves().count; }
    int getCurSelectedArmorCount() { return getCurSelectedArmor().count; }
    int getCurSelectedGrenadesCount() { return getCurSelectedGrenades().count; }
    void setCurSelectedGlove(int index);
    void setCurSelectedArmor(int index);
    void setCurSelectedGrenade(int index);

    void EquipProp(const PropR& p);
    /// Owned, and the selected one if its kind has a selection.
    bool IfEquipThisProp(const PropR& p) const;
    static bool ifNeedEquipBtn(const PropR& p);
    void SetDecoyPref(Template pref) { decoy->pref = std::move(pref); }

private:
    PropR& newProp();
    void readProp(const XmlElement& item);
    void classify(PropR& prop, std::string_view kind);

    // Holding each prop by `unique_ptr` keeps its address fixed while the vector grows. It must
    // stay declared before `medical`, `decoy` and `radar`, whose initializers already append to
    // it.
    std::vector<std::unique_ptr<PropR>> records;
    List allProps, gloves, armors, grenades;
    // These three start with blank records, so their getters have something to return even if the
    // catalog lacks the kind.
    PropR* medical = &newProp();
    PropR* decoy = &newProp();
    PropR* radar = &newProp();
    int curSelectedGlove = 0;
    int curSelectedArmor = 0;
    int curSelectedGrenade = 0;
};

} // namespace kf
