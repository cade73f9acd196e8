#pragma once

#include "game/ui/framework/Dialog.h"
#include "game/ui/menu/tabbed/GunCard.h"

namespace kf {

/// Offers a gun for coins during a match.
class TJWpUI : public Dialog {
public:
    static inline Ref<TJWpUI> tJWpUIScript;

    GunCard card;
    GUNS curTjWeapon = GUNS::M16;

    TJWpUI() : Dialog(GameState::WPTJ) { }

    void ShowRecommandWp(GUNS gun);
    void TJWpBtnResponse();
    /// Back to the match, whatever state the offer opened over.
    void CloseRecommandUI();
    /// Puts the gun in hand and closes.
    void UnlockWeaponCallback2();

private:
    void onCreate() override { tJWpUIScript = this; }
};

} // namespace kf
