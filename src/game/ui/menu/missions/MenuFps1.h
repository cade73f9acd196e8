#pragma once

#include "engine/scene/Object.h"

namespace kf {

/// The missions set's main menu, on which the set opens.
class MenuFps1 : public Component {
public:
    static inline Ref<MenuFps1> menuScript;
    /// The menu has been shown before.
    static inline bool bStarted = false;

    Ref<Object> menuFps1;

    void ShowMenu();
    void OnClick();

private:
    static constexpr float adsDelaySeconds = 1;

    void onCreate() override;
    void respond(std::string_view name);
    /// Static, because the ad that it waits for can outlast the menu.
    static void DelayOpenExitDialog();
    /// The moment for an ad on coming back from a match. This set shows none.
    static void ShowAdsDelay() { }
};

} // namespace kf
