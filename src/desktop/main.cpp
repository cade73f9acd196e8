#include "desktop/Host.h"
#include "desktop/KeysAndMouse.h"
#include "desktop/Window.h"
#include "engine/audio/Audio.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"

#include <chrono>
#include <random>
#include <thread>

namespace kf::desktop {

namespace {

/// Measures the frames, and holds them to a rate.
class Pacer {
public:
    /// Waits out the rest of the frame, and returns its length in seconds. A rate of 0 is no limit.
    float nextFrame(int framesPerSecond)
    {
        if (framesPerSecond > 0)
            std::this_thread::sleep_until(last + Seconds(1.f / float(framesPerSecond)));
        const auto previous = std::exchange(last, std::chrono::steady_clock::now());
        return Seconds(last - previous).count();
    }

private:
    using Seconds = std::chrono::duration<double>;

    std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
};

struct Speakers {
    Speakers() { Audio::open(Audio::Device::Speakers); }
    ~Speakers() { Audio::close(); }
};

void play(const Options& options)
{
    constexpr int haltedFrameRate = 15;

    Host host(options);
    host.phone.openInBrowser = Window::openInBrowser;
    Random::seed(std::random_device()());
    Window window(options, Window::Kind::ForPlay);
    const Speakers speakers;
    KeysAndMouse controls(host);

    // The menu is up before the first event, so there is something to show even in a window without the focus.
    host.frame(0.001f);
    for (Pacer pacer; !Application::quitRequested;) {
        host.draw(window.viewport());
        window.present();
        const float seconds = pacer.nextFrame(window.focused() ? Application::targetFrameRate : haltedFrameRate);
        window.pollEvents(host, controls);
        if (window.focused()) {
            controls.update();
            host.frame(seconds);
        }
        window.setMouseCaptured(controls.captured());
    }
}

} // namespace

} // namespace kf::desktop

int main(int argc, char** argv)
{
    using namespace kf::desktop;
    return runProgram(Program::Game, argc, argv, play);
}
