#pragma once

#include "game/ui/menu/tabbed/GunCard.h"
#include "game/ui/menu/tabbed/upgrade/UpgradeDialog.h"

namespace kf {

/// The last stop before a match: advises a defense upgrade or a gun, and starts the match as it closes.
class UpgradeTjUI : public UpgradeDialog {
public:
    static inline Ref<UpgradeTjUI> upgradeTjUIScript;

    /// The panels of the gun and of the defense bar.
    Ref<Object> tjObj, upgradeObj;
    GunCard card;
    /// The recommended gun, or -1.
    int curTjWeapon = -1;

    UpgradeTjUI() : UpgradeDialog(GameState::UPGRADETJ) { }

    /// With nothing to advise it closes at once.
    void ShowUpgradeTj(bool bShow);
    /// False if there is no gun to recommend.
    bool ShowRecommandWp();
    void UpgradeDefenseTjBtnResponse();
    void CloseUT();
    /// Equips the recommended gun and moves on to the next.
    void UnlockWeaponCallback();
    /// Starts loading the match of the chosen map, once.
    void loadScene();

private:
    void onCreate() override { upgradeTjUIScript = this; }

    bool loading = false;
};

} // namespace kf
