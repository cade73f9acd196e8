#pragma once

#include "game/ui/menu/tabbed/upgrade/UpgradeDialog.h"

namespace kf {

/// The defense upgrade of the attributes page.
class UpgradeUI : public UpgradeDialog {
public:
    static inline Ref<UpgradeUI> upgradeUIScript;

    UpgradeUI() : UpgradeDialog(GameState::UPGRADEDEFENSE) { }

    void ShowUpgrade(bool bShow);
    void QUpgradeDefenseBtnResponse();
    void ClickOut();

private:
    void onCreate() override { upgradeUIScript = this; }
};

} // namespace kf
