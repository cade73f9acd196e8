#pragma once

#include "desktop/Options.h"
#include "engine/math/Math.h"

#include <memory>

union SDL_Event;

namespace kf::desktop {

class Host;
class KeysAndMouse;

/// A window with an OpenGL ES 3 context, in which the renderer is started.
class Window {
public:
    enum class Kind {
        /// Waits for the display's refresh.
        ForPlay,
        Uncapped,
        /// Needs no display.
        Offscreen
    };

    /// What the diagnostic log says when the first picture has been presented.
    static constexpr std::string_view firstPictureLine = "The first picture is up";

    /// Throws Refusal if there is no display or no OpenGL ES 3.
    Window(const Options& options, Kind kind);
    ~Window();

    /// Where the game's screen lies in the window: as large as fits, keeping its shape.
    Rect viewport() const;
    void present();

    /// Hands on what the player did. Closing the window asks the game to quit.
    void pollEvents(Host& host, KeysAndMouse& controls);
    /// For a program that takes no input from the window.
    void discardEvents();
    bool focused() const { return hasFocus; }
    void setMouseCaptured(bool captured);

    static void openInBrowser(const std::string& address);

private:
    struct Video;

    void handleWindowEvent(const SDL_Event& event, Host& host, KeysAndMouse& controls);
    void handleFinger(const SDL_Event& event, Host& host) const;
    /// From shares of the window, counted from its top left, to the game's screen pixels.
    Vec2 toScreen(Vec2 share) const;
    Vec2 mouseToScreen(int x, int y) const;

    std::unique_ptr<Video> video;
    Vec2 screenSize;
    bool hasFocus = true;
    bool presented = false;
    bool mouseCaptured = false;
};

} // namespace kf::desktop
