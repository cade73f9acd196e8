#pragma once

#include "engine/scene/Component.h"
#include "game/core/GameState.h"

namespace kf {

/// The cover over the menu scene at its first start.
class Loading : public Component {
public:
    static inline Ref<Loading> loadScript;

    Ref<Object> loadObj;

    /// Nothing is left to load by then, so showing it goes straight on to the main menu.
    void ShowLoading(bool show);
    /// Moves on to the main menu: only from the cover; from any state; from any state after half a second, in place of
    /// a delayed `HideLoading` that a binding may have asked for.
    void HideLoading();
    void HideLDeleay();
    void HideLoadingDeleay();
    /// Moves on after an interstitial.
    void ShowStartAd();
    /// Offers a gun, except in the very first run.
    void ShowWpRecoDelay();

private:
    void onCreate() override { loadScript = this; }

    GameState preState = GameState::MENU;
};

} // namespace kf
