#pragma once

#include "engine/scene/Component.h"
#include "game/core/Order.h"

#include <string>

namespace kf {

/// The main menu. It decides what the menu scene opens with: itself at first, and the store after a match.
class Menu : public Component {
public:
    static inline Ref<Menu> menuScript;
    /// The menu scene has been started before in this process.
    static inline bool bStarted = false;

    Ref<Object> menuObj;
    /// Hidden when the player asks to leave.
    Ref<Object> exitObj;

    Menu();

    /// Hiding leaves the state to the screen that opens next.
    void ShowMenu(bool show);
    void MenuBtnResponse();
    void ShowStore();
    static void ShowWpReco();
    static void ShowMoreGames();
    /// Opens the exit dialog: after an interstitial; at once.
    void DelayOpenExitDialog();
    void DelayOpenExitDialog2();
    /// Offers defense after a lost match, otherwise a gun.
    static void ShowPopDelay();

private:
    int order() const override { return Order::Menu; }
    void onStart() override;
    void welcomeBack();
    void play();
    void openSettings();
};

/// Marks an entry of a menu with the scene it stands for.
class MenuNode : public Component {
public:
    std::string sceneName;
};

} // namespace kf
