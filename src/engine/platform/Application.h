#pragma once

#include <functional>
#include <string>

namespace kf {

/// The screen that the game sees, in pixels. It does not change while the game runs.
struct Screen {
    static inline int width = 1280;
    static inline int height = 720;
};

/// What the game and the program that hosts it know of each other.
struct Application {
    /// The game takes its desktop-editor branches; otherwise it believes that it is on a phone.
    static inline bool isEditor = false;
    /// The host turns keys and mouse into touches, so hints may name them.
    static inline bool hasKeyboard = false;
    static inline std::string persistentDataFolder;
    static inline std::function<void(const std::string& address)> openAddress = [](const std::string&) {};

    /// Frames a second that the host should not exceed; 0 for no limit.
    static inline int targetFrameRate = 0;
    static inline bool keepScreenAwake = false;
    static inline bool quitRequested = false;

    static void quit() { quitRequested = true; }
    /// Puts these and the screen back as the program began.
    static void reset();
};

} // namespace kf
