#pragma once

#include "game/core/catalog/GUNS.h"
#include "game/ui/menu/common/GunPicture.h"
#include "game/ui/menu/tabbed/Rows.h"
#include "game/ui/menu/tabbed/pages/QWPType.h"

#include <array>

namespace kf {

class Label;
class ScrollView;
class Selectable;
class Slider;

/// The weapons page: a filtered list, and the selected gun to equip, upgrade and buy clips for.
class WeaponUI : public Component {
public:
    static constexpr int highestLevel = 5;
    /// In `QWPType` order.
    static constexpr std::array<std::string_view, 8> filterNames{"0All",   "1HeavyWeapon", "2Pace",    "3Scatter",
                                                                 "4Snipe", "5HandGun",     "6MainGun", "7SubGun"};

    static inline Ref<WeaponUI> weaponUIScript;

    Ref<Object> weaponObj;
    /// An entry is a `Selectable` with the parts "GunSprite", "GunName" and "Lock".
    Rows wpInsArray;
    Ref<ScrollView> uiScrollView;
    std::array<Ref<Selectable>, filterNames.size()> wpTypeSprites;

    GunPicture selectedWp;
    Ref<Label> wpName, damage, fRate, reload, clipCapacity, clipSize, clipPrice;
    Ref<Slider> attackSlider;
    std::array<Ref<Object>, highestLevel> lvs;
    Ref<Object> equipBtn, equip, maxedLv;
    /// The parents of `unlockPrice` and `upgradeTo` are shown and hidden whole.
    Ref<Label> unlockPrice, upgradeTo, upgradePrice;
    Template upgradeEf;

    QWPType qwpType = QWPType::ALLWP;
    /// A position in the filter's table.
    int curSelectedGun = 0;

    WeaponUI();

    void ShowWeapon(bool bShow);
    /// Opens on the first gun of a filter.
    void ShowWeapon(QWPType qType);
    void WeaponBtnResponse();
    void UnlockWeaponSuccess();

private:
    void onCreate() override { weaponUIScript = this; }
    void onDestroy() override;

    /// `NULL_` or beyond it where the table names no weapon.
    GUNS gunAt(int position) const;
    void ShowWeaponList();
    /// Changes nothing while the position names no weapon.
    void ShowWpProperties();
    /// Highlights the filter button of `qwpType`.
    void SelectTypeBtn();
    void showOwnership(GUNS gun, const WeaponR& weapon);
    void act(std::string_view button, GUNS gun, WeaponR& weapon);
    void upgrade(WeaponR& weapon);
};

} // namespace kf
