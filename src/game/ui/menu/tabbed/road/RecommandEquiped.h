#pragma once

#include "engine/scene/Object.h"
#include "game/ui/menu/common/GunPicture.h"

#include <array>

namespace kf {

class Label;

/// The last look at the loadout before the maps, with a recommended gun for sale.
class RecommandEquiped : public Component {
public:
    static inline Ref<RecommandEquiped> recommandEquipedScript;

    Ref<Object> recommandEquipedObj;
    GunPicture recommandGun, mainGun, subGun;
    /// The parent of the name is the whole offer.
    Ref<Label> recommandGunName, recommandGunPrice;
    /// "Item1" to "Item5": medical kit, decoy, grenade, gloves, armor. Each has the parts "no", "Num" and "prop".
    std::array<Ref<Object>, 5> props;
    /// The recommended gun, or -1.
    int rWpIndex = -1;

    RecommandEquiped();

    void ShowRecommandEquiped(bool bShow);
    /// Draws a gun to recommend, and redraws the offer and the loadout.
    void RERet();
    void RecommandEquipedResponse();

private:
    void onCreate() override { recommandEquipedScript = this; }
    /// For the gun drawn last.
    void showOffer();
    void showLoadout();
    void addToPressedSlot();
};

} // namespace kf
