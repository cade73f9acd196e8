#pragma once

#include "game/ui/framework/Dialog.h"

namespace kf {

class Label;
class Slider;

/// Tells whether the hold-to-upgrade button that carries it is held.
class UpgradeBtnClick : public Component {
public:
    static inline bool bUpgradeBtnPressed = false;

    UpgradeBtnClick();

private:
    void onDisable() override { bUpgradeBtnPressed = false; }
};

/// A dialog with the defense bar: while the button is held, small payments fill the bar, and a full bar is a level.
class UpgradeDialog : public Dialog {
public:
    Ref<Label> leftDefenseV, rightDefenseV;
    Ref<Slider> defenseSlider;
    /// What is left to pay: as a number, and in a sentence.
    Ref<Label> needCoins, nd;
    Ref<Label> tjUpgradeTo;

    /// Draws the bar as it was saved. True if the defense level lags behind the zombie campaign.
    bool ShowUpgrade2();
    /// One payment, unless the last was too recent.
    void UpgradeBtnOnPress();

protected:
    explicit UpgradeDialog(GameState state) : Dialog(state), state(state) { }

    void saveBar() const;

private:
    static constexpr float intervalTime = 0.01f;

    void onFrame() override;
    void gainLevel();
    void showCost();

    GameState state;
    float preTime = -1;
};

} // namespace kf
