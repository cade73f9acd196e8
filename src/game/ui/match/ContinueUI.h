#pragma once

#include "game/core/Order.h"
#include "game/ui/framework/Dialog.h"

namespace kf {

/// Offers to revive the player for a video.
class ContinueUI : public Dialog {
public:
    static inline Ref<ContinueUI> continueUIScript;

    ContinueUI() : Dialog(GameState::CONTINUE, [this] { ContinueBtnResponse(); }) { }

    /// Closing it leads to the result.
    void ShowContinue(bool show);
    void ContinueBtnResponse();
    /// The grant of the video.
    void ContinueGame();
    void ShowDefenseDelay();

private:
    int order() const override { return Order::MatchScreens; }
    void onCreate() override { continueUIScript = this; }
};

/// Marks the offer's panel.
class ContinuePanel : public Component { };

} // namespace kf
