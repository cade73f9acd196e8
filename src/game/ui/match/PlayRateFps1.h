#pragma once

#include "game/core/Order.h"
#include "game/ui/framework/Dialog.h"

namespace kf {

/// Asks for a rating, over the result screen.
class PlayRateFps1 : public Dialog {
public:
    static inline Ref<PlayRateFps1> playRateScript;

    PlayRateFps1() : Dialog(GameState::RATE, [this] { PlayRateBtnResponse(); }) { }

    void ShowPlayRate() { open(); }
    /// After the third and the sixth finished match.
    void showIfDue();
    void PlayRateBtnResponse();

private:
    int order() const override { return Order::MatchScreens; }
    void onCreate() override { playRateScript = this; }
};

} // namespace kf
