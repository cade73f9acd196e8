#pragma once

#include "engine/scene/Object.h"
#include "game/core/GameState.h"

namespace kf {

class Tween;

/// A screen that opens over another, with a state of its own while it is on top. The component sits outside `root`.
class Dialog : public Component {
public:
    /// Shown and hidden whole. The first tween in it is replayed at every opening.
    Ref<Object> root;
    /// The state that closing returns to.
    GameState preState = GameState::GAMEPLAY;

    bool isOpen() const { return root && root->activeSelf(); }

    /// Takes every open dialog off the screen; the caller sets the next state.
    static void dismissAll();

protected:
    explicit Dialog(GameState state);
    /// The hub calls `response` for the clicks in `state`.
    Dialog(GameState state, std::function<void()> response);

    /// Makes `root`, hidden, from a template such as "UIPrefs/GetMsg" under the `PanelAll`, unless there is one.
    void createRoot(std::string_view templatePath);
    /// Saves the state, sets its own and shows `root` in front. Opened again while on top, it keeps the state that it
    /// first saved.
    void open();
    /// Hides `root` and restores the saved state. If another dialog lies over it, that one inherits the saved state.
    void close();
    /// Leaves the state alone.
    void hide();

private:
    /// For a dialog that has more to undo than `hide` does.
    virtual void dismiss() { hide(); }
    /// Tells whether an open dialog would have returned to this one.
    bool leaveChain();

    GameState ownState;
};

} // namespace kf
