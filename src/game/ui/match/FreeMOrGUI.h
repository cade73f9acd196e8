#pragma once

#include "game/core/Order.h"
#include "game/ui/framework/Dialog.h"

namespace kf {

class Label;
class Sprite;

/// Stops the match to offer three medical kits or three grenades for a video.
class FreeMOrGUI : public Dialog {
public:
    static inline Ref<FreeMOrGUI> freeMOrGUIScript;

    Ref<Sprite> prop;
    Ref<Label> desc;

    FreeMOrGUI() : Dialog(GameState::FREEMORG, [this] { FreeMOrGBtnResponse(); }) { }

    /// `pi` is 1 for medical kits, 2 for grenades and -1 for either. With an `f` of -1, "Close" restarts the match.
    void ShowFreeMOrG(bool show, int pi = -1, int f = -1);
    void FreeMOrGBtnResponse();
    /// The grant of the video.
    void GetFreeMorG();

private:
    int order() const override { return Order::MatchScreens; }
    void onCreate() override { freeMOrGUIScript = this; }
    void dismiss() override { ShowFreeMOrG(false); }
    bool offersMedicals() const { return propIndex == 1; }

    int propIndex = -1;
    int fr = -1;
};

} // namespace kf
