#pragma once

#include "engine/scene/Object.h"
#include "game/core/Order.h"

namespace kf {

/// The gate between a match and its result, which every match passes without stopping.
class OverResultUI : public Component {
public:
    static inline Ref<OverResultUI> overResultUIScript;

    Ref<Object> overResultUIObj, ctnBtn;

    OverResultUI();

    void Show(bool show);
    void ResponseBtn(std::string_view name);
    /// Goes on after an interstitial.
    void ShowCtnBtn();

private:
    int order() const override { return Order::MatchScreens; }
    void onCreate() override { overResultUIScript = this; }
    void onStart() override;
    void goOn();
};

} // namespace kf
