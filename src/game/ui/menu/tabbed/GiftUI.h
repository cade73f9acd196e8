#pragma once

#include "game/core/Order.h"
#include "game/core/catalog/GUNS.h"
#include "game/ui/framework/Dialog.h"
#include "game/ui/menu/tabbed/Pack.h"

namespace kf {

/// The luxury gift, which offers itself whenever the menu opens.
class GiftUI : public Dialog {
public:
    static constexpr Pack pack{
        .grade = 2, .coins = 20000, .grenades = 10, .gloves = 5, .decoys = 10, .medicalKits = 10};

    static inline Ref<GiftUI> giftUIScript;

    GUNS gift3_gun1 = GUNS::AK47;
    GUNS gift3_gun2 = GUNS::AWP;
    GUNS gift3_gun3 = GUNS::AWP;
    GUNS gift3_gun4 = GUNS::AWP;
    /// The button that opens it, hidden once the gift counts as taken.
    Ref<Object> liBaoObj;

    GiftUI() : Dialog(GameState::GIFT) { }

    /// Owning any of its guns counts as having taken it.
    bool taken() const;
    void ShowGiftUI();
    void GiftBtnResponse();
    /// Grants the gift, once.
    void getGiftRet3();

private:
    int order() const override { return Order::GiftUI; }
    void onCreate() override { giftUIScript = this; }
    void onStart() override;
    void onFrame() override;

    bool bShowLiBao = true;
};

} // namespace kf
