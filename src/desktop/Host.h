#pragma once

#include "desktop/Options.h"
#include "desktop/phone/Phone.h"

namespace kf::desktop {

/// The running game with the phone's side around it. It needs neither a window nor a sound device; the two programs add
/// those, and the clock.
class Host {
public:
    /// Opens the player's data and asks for the menu scene. Throws Refusal or AssetError.
    explicit Host(const Options& options);
    ~Host();

    Phone phone;

    void frame(float realSeconds);
    /// A whole picture, into the current graphics context.
    void draw(Rect viewport);

    /// A finger goes to the overlay if one is up, and otherwise to the game.
    void fingerDown(int id, Vec2 pixel);
    void fingerMove(int id, Vec2 pixel);
    void fingerUp(int id, Vec2 pixel);
    void back();

    /// The player has put the game away; an overlay does the same by itself.
    void setPutAway(bool away);
    bool inBackground() const { return putAway || phone.overlays.current(); }

private:
    void tellGameIfMoved();

    bool putAway = false;
    bool gameThinksBackground = false;
};

} // namespace kf::desktop
