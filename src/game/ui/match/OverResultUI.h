#pragma once

#include "engine/scene/Object.h"
#include "game/core/Order.h"
#include "game/ui/framework/BtnClick.h"

namespace kf {

/// The gate between a match and its result, which every match passes without stopping.
class OverResultUI : public Component {
public:
    static inline Ref<OverResultUI> overResultUIScript;

    Ref<Object> overResultUIObj, ctnBtn;

    OverResultUI();

    /// The result and the reason travel with the gate's call but change nothing: the game-over panel reads them itself.
    void Show(bool show, bool win = false, int reason = 0);
    void ResponseBtn(std::string_view name = BtnClick::btnname);
    /// Goes on after an interstitial.
    void ShowCtnBtn();

private:
    int order() const override { return Order::MatchScreens; }
    void onCreate() override { overResultUIScript = this; }
    void onStart() override;
    void goOn();
};

} // namespace kf
