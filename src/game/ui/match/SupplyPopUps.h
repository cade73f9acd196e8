/*
 * Declares the shared base of the two supply offers and its two variants. The base holds the
 * opening, closing and button handling, while a variant adds its game state and its reward and
 * publishes itself in a static reference when it is created.
 */
#pragma once

#include "game/core/Order.h"
#include "game/ui/framework/Dialog.h"

namespace kf {

enum class RewardItem;

/// Offers five of a supply for a video. The match waits only because the state is not `GAMEPLAY`.
class SupplyPopUp : public Dialog {
public:
    void Show(bool show);

protected:
    SupplyPopUp(GameState state, std::function<void()> response) : Dialog(state, std::move(response)) { }
    void respond(RewardItem supply);

private:
    int order() const override { return Order::MatchScreens; }
    // `Show(false)` ends here too, so a dismissal from either side stops the weapon sound.
    void dismiss() override;
};

class GrenadeUI : public SupplyPopUp {
public:
    static inline Ref<GrenadeUI> grenadeUIScript;

    GrenadeUI() : SupplyPopUp(GameState::GRENADESHOP, [this] { GrenadeBtnResponse(); }) { }
    void GrenadeBtnResponse();

private:
    void onCreate() override { grenadeUIScript = this; }
};

class MedicalUI : public SupplyPopUp {
public:
    static inline Ref<MedicalUI> medicalUIScript;

    MedicalUI() : SupplyPopUp(GameState::MEDICALSHOP, [this] { MedicalBtnResponse(); }) { }
    void MedicalBtnResponse();

private:
    void onCreate() override { medicalUIScript = this; }
};

} // namespace kf
