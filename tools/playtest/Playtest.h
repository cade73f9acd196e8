#pragma once

#include "desktop/Host.h"

namespace kf::desktop {
class Window;
}

namespace kf::playtest {

/// What a command leaves on the screen.
struct State {
    std::string scene;
    std::string state;
    std::string mode;
    float time = 0;
    int coins = 0;
    float health = 0;
    bool gameOver = false;
    bool win = false;
    int enemies = 0;
    /// "interstitial", "rewarded", "page", or empty.
    std::string overlay;
    int errors = 0;
    /// Those that a finger can reach.
    std::vector<std::string> buttons;
    std::vector<std::string> labels;
};

/// A command that cannot be done; the game goes on.
struct Impossible : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The real game on a simulated clock.
class Playtest {
public:
    static constexpr float frameSeconds = 1.f / 60;

    /// Runs the menu's first frame.
    explicit Playtest(const desktop::Options& options);
    ~Playtest();

    desktop::Host host;

    /// Does one command and answers it with one line of JSON.
    std::string answer(std::string_view command);
    State state() const;

    // Each of these throws Impossible.
    void step(int frames = 1);
    /// `button` is a name, or a name, "#" and which of that name is meant, from 1.
    void tap(std::string_view button) { hold(button, 1); }
    void hold(std::string_view button, int frames);
    void back();
    void message(std::string_view method, const std::string& text);
    void autoplay(float seconds);
    /// Off screen, unless there is a window.
    void draw();
    void screenshot(const std::string& file);

    /// Where a finger reaches that button; none if it cannot.
    std::optional<Vec2> locate(std::string_view button) const;

    struct Control {
        std::string name;
        Vec2 pixel;
    };
    /// All that a finger can reach.
    std::vector<Control> controls() const;

private:
    void perform(std::string_view command);
    void touch(int finger, std::string_view action, Vec2 pixel);

    desktop::Options options;
    std::unique_ptr<desktop::Window> window;
};

} // namespace kf::playtest
