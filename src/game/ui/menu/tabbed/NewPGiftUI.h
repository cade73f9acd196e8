#pragma once

#include "game/core/catalog/GUNS.h"
#include "game/ui/framework/Dialog.h"
#include "game/ui/menu/tabbed/Pack.h"

namespace kf {

/// The gift for a new player, in the menu and during a match.
class NewPGiftUI : public Dialog {
public:
    static constexpr GUNS gun = GUNS::AWP;
    static constexpr Pack pack{.grade = 0, .coins = 5000, .grenades = 10, .gloves = 5, .decoys = 10, .medicalKits = 10};

    static inline Ref<NewPGiftUI> newpGiftUIScript;

    /// The menu's button for it, hidden once the gift is taken. None in a match.
    Ref<Object> libaoObj;

    NewPGiftUI() : Dialog(GameState::NEWPGIFT) { }

    /// A gift that was taken does not open.
    void ShowNewPGiftUI(bool bShow);
    void NewPGiftBtnResponse();
    /// Grants the gift, once.
    void getNewPGiftRet();

private:
    void onCreate() override { newpGiftUIScript = this; }
    void onFrame() override;

    bool bShowLiBao = true;
};

} // namespace kf
