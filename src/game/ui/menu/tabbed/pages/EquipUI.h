#pragma once

#include "game/core/catalog/PropR.h"
#include "game/ui/menu/tabbed/Rows.h"

#include <array>

namespace kf {

/// The equipment page: what the player carries, and the props of one kind to buy and equip.
class EquipUI : public Component {
public:
    /// The buttons of the slots: the kinds from `Gloves` to `Decoy`, then the guns.
    static constexpr std::array<std::string_view, 7> slotNames{"0Glove", "1Bulletproof", "2Item1",    "3Item2",
                                                               "4Item3", "5MainWeapon",  "6SubWeapon"};

    static inline Ref<EquipUI> equipUIScript;

    Ref<Object> equipObj;
    /// A row has the parts "Mine", "Num", "Title", "desc", "price", "buycount" and "equip".
    Rows propItemsArray;
    /// Each has a sprite "prop", and those of the props a "Label" for when there is none.
    std::array<Ref<Object>, slotNames.size()> equipProps;
    PropsClassify pc = PropsClassify::Gloves;

    EquipUI();

    void ShowEquip(bool bShow);
    void ShowEquip(PropsClassify kind);
    void EuipeBtnResponse();

private:
    void onCreate() override { equipUIScript = this; }
    void onDestroy() override;

    std::vector<PropR*> shownProps() const;
    PropR& propOfPressedRow() const;
    void ShowEquipItemOrList();
    void ShowEquiped();
};

} // namespace kf
