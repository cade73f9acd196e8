#pragma once

#include "engine/scene/Object.h"
#include "game/core/Order.h"

namespace kf {

class Slider;

/// The loading bar for the load in `GameR::async`.
class ProgressUI : public Component {
public:
    static constexpr std::string_view LScene = "UI2";

    static inline Ref<ProgressUI> progressUIScript;

    /// Its object is the whole cover.
    Ref<Slider> slider;

    void ShowProgressUI();
    /// Loads the menu scene behind the bar.
    void returnToMenu();

private:
    int order() const override { return Order::MatchScreens; }
    void onCreate() override { progressUIScript = this; }
    void onGui() override;
    /// Lets the loaded scene in; the bar calls it a tenth of a second after it is full.
    void CompleteSlider();
};

} // namespace kf
