#pragma once

#include "engine/scene/Object.h"
#include "game/core/Order.h"
#include "game/core/catalog/PropR.h"
#include "game/ui/menu/tabbed/pages/QWPType.h"

#include <array>

namespace kf {

class Selectable;

/// The frame around the weapons, equipment, shop and attributes pages. The set opens on it.
class AESWComm : public Component {
public:
    static constexpr std::array<std::string_view, 4> tabNames{"0Weapon", "1Equip", "2Shop", "3Nature"};

    static inline Ref<AESWComm> aeswComm;

    Ref<Object> aeswObj;
    std::array<Ref<Selectable>, tabNames.size()> tabs;
    /// Moves to the selected tab.
    Ref<Object> tabEf;
    /// The selected tab.
    int i = 0;

    /// Opens on the weapons.
    void ShowAESWComm(bool bShow);
    /// Selects the tab of a tab button's name; any other name puts the highlight back. Answers 0 whatever it did.
    int ShowCommBtn(std::string_view btnname);
    void ShowWeapon(QWPType qType);
    void ShowEquip(PropsClassify pc);
    void ShowTab(int tab);
    void hidePages();
    void AESWCommBtnResponse();

private:
    enum Tab { Weapons, Equipment, Bundles, Attributes };

    int order() const override { return Order::AESWComm; }
    void onCreate() override { aeswComm = this; }
    void onStart() override;
    void onDestroy() override;

    void select(Tab tab);
};

} // namespace kf
