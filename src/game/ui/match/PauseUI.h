#pragma once

#include "game/core/Order.h"
#include "game/ui/framework/Dialog.h"

namespace kf {

class Label;
class Slider;
class WpRecommend2;

/// Stops the match, and offers the look settings and the way back to the menu.
class PauseUI : public Dialog {
public:
    static inline Ref<PauseUI> pauseUIScript;
    static inline float preShowAdTime = -10000;

    /// Below `root`: the cover shown while the interstitial is awaited, and the panel.
    Ref<Object> pauseUi, pauseObj;
    Ref<Slider> sensitivity, smoothSpeedSlider;
    Ref<Label> sensitivityValue, smoothSpeedLabel;
    Ref<WpRecommend2> wpRecommend2;

    PauseUI() : Dialog(GameState::PAUSE, [this] { PauseBtnResponse(); }) { }

    /// At most once in ten seconds of play an interstitial comes first, and the match goes on until it is over.
    void ShowQPause();
    void PauseBtnResponse();
    /// These change a setting in memory. "Resume" saves both; left by "Exit", they last until the process ends.
    void SensitivityChange();
    void SmoothSpeedChange();
    void MoreGames();

private:
    int order() const override { return Order::MatchScreens; }
    void onCreate() override { pauseUIScript = this; }
    void onDestroy() override;
    void dismiss() override;

    void ShowGamePauseAdDelay();
    void ShowPauseDelay();
    void resume();
    void exitToMenu();

    bool awaitingAd = false;
};

} // namespace kf
