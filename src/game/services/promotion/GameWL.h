#pragma once

#include <memory>
#include <string>

namespace kf {

class Texture;

/// One promoted game.
struct GameWL {
    static constexpr int icon = 0;
    static constexpr int fullScreen = 1;

    /// Any other value is never shown.
    int adtype = icon;
    std::string name;
    /// A store package, or a web address if it begins with "http".
    std::string package;
    /// Where its picture comes from, and the file that holds it.
    std::string img;
    std::string filename;

    /// The phases in which an icon shows.
    bool bMenuShow = true;
    bool bStoreShow = false;
    bool bPlayShow = true;
    bool bExitShow = false;

    /// Seconds between full-screen showings, how many there may be in one run, and how many there were.
    int showinterval = 180;
    int showcount = 2;
    int hasShowCount = 0;

    std::shared_ptr<Texture> texture;
};

} // namespace kf
