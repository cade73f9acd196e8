#pragma once

#include "engine/math/Math.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace kf::desktop {

/// A full-screen ad or page of the phone's side. The game is in the background while one is up.
struct Overlay {
    enum class Kind { Interstitial, Rewarded, Page };

    struct Button {
        std::string name;
        std::string text;
        /// Runs before the overlay closes.
        std::function<void()> action;
    };

    static constexpr float videoSeconds = 5;

    Kind kind = Kind::Page;
    std::string title;
    std::vector<std::string> lines;
    /// "HostClose" is added to these.
    std::vector<Button> buttons;
    /// A video was watched to the end; the overlay was closed.
    std::function<void()> onWatched;
    std::function<void()> onClosed;

    float secondsShown = 0;

    bool stillPlaying() const { return kind == Kind::Rewarded && secondsShown < videoSeconds; }
};

/// Shows overlays one after the other, and the banner.
class Overlays {
public:
    bool bannerShown = false;
    /// If not empty, it takes the banner's place. The game goes on beneath it.
    std::string notice;

    void show(Overlay overlay);
    /// Null if none is up.
    const Overlay* current() const { return queue.empty() ? nullptr : &queue.front(); }
    void advance(float seconds);
    void close();

    /// A click is a finger that goes down and up on the same button.
    void press(Vec2 pixel);
    void release(Vec2 pixel);
    /// In screen pixels.
    Rect buttonArea(std::size_t index) const;
    std::vector<std::string> texts() const;

    void draw() const;

private:
    static constexpr std::size_t noButton = -1;

    std::size_t buttonAt(Vec2 pixel) const;

    std::deque<Overlay> queue;
    std::size_t pressed = noButton;
};

} // namespace kf::desktop
