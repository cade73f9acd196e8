/*
 * Opens an SDL window with an OpenGL ES context, fits the game's screen into it, and passes events
 * on as input. Setting up goes from SDL's video to the window and context and then to the
 * renderer, and taking down goes backwards. Keys and mouse are sent to KeysAndMouse, touches
 * straight to the host, and changes of focus or minimising also reach the sound. Positions pass
 * through toScreen, which undoes the placing done by viewport.
 */
#include "desktop/Window.h"

#include "desktop/Host.h"
#include "desktop/KeysAndMouse.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"

#include <SDL.h>

namespace kf::desktop {

namespace {

/// By place on the keyboard, so that the walking keys stay together in every layout.
Key keyAt(SDL_Scancode code)
{
    // SDL numbers the letters in a row, and Key has to do the same: D is three after A in both.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return Key(int(Key::A) + code - SDL_SCANCODE_A);
    // SDL puts 0 after 9, so it has its own entry below.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return Key(int(Key::Digit1) + code - SDL_SCANCODE_1);
    constexpr std::pair<SDL_Scancode, Key> others[] = {
        {SDL_SCANCODE_0, Key::Digit0},         {SDL_SCANCODE_SPACE, Key::Space},
        {SDL_SCANCODE_TAB, Key::Tab},          {SDL_SCANCODE_RETURN, Key::Return},
        {SDL_SCANCODE_KP_ENTER, Key::Return},  {SDL_SCANCODE_BACKSPACE, Key::Backspace},
        {SDL_SCANCODE_LSHIFT, Key::LeftShift}, {SDL_SCANCODE_LCTRL, Key::LeftControl},
        {SDL_SCANCODE_ESCAPE, Key::Escape},    {SDL_SCANCODE_AC_BACK, Key::Escape},
    };
    for (const auto& [otherCode, key] : others) {
        if (otherCode == code)
            return key;
    }
    return Key::None;
}

Key mouseKey(int button)
{
    return button == SDL_BUTTON_LEFT ? Key::MouseLeft : button == SDL_BUTTON_RIGHT ? Key::MouseRight : Key::None;
}

void startVideo(Window::Kind kind)
{
    // Touches already arrive as finger events, and mouse events made from them would count each
    // one twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // SDL holds off the screen saver by default; here that waits until the game asks for it, in
    // pollEvents.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    const bool offscreen = kind == Window::Kind::Offscreen;
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL would turn Ctrl+C into a quit event, which is lost on a program that discards its
    // events.
    if (kind != Window::Kind::ForPlay)
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // With no display SDL falls back to a driver that shows nothing, which only counts if it was asked for.
    const bool started = SDL_Init(SDL_INIT_VIDEO) == 0;
    const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
    if (!started || ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)))
        throw Refusal("There is no display to open a window on");
}

} // namespace

// Owns SDL's video along with the window and context. As a member it is also destroyed when the
// Window constructor throws, so a refused start shuts SDL down too.
struct Window::Video {
    ~Video()
    {
        close();
        SDL_Quit();
    }

    /// Replaces the window that is open.
    bool open(const Options& options, Uint32 flags, int samples)
    {
        close();
        // The attributes are read when the window and context are created, so they are set first,
        // and another number of samples takes a new window.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
        window = SDL_CreateWindow("Krenfall", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, flags);
        context = window ? SDL_GL_CreateContext(window) : nullptr;
        return context;
    }

    void close()
    {
        // The context goes before its window. Both pointers are cleared, so closing again does
        // nothing.
        if (context)
            SDL_GL_DeleteContext(std::exchange(context, nullptr));
        if (window)
            SDL_DestroyWindow(std::exchange(window, nullptr));
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

Window::Window(const Options& options, Kind kind)
    : video(std::make_unique<Video>()), screenSize(options.width, options.height)
{
    constexpr int samplesOnACard = 4;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen && kind != Kind::Offscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;

    startVideo(kind);
    // The renderer can be asked whether it runs in software only once there is a context, so the
    // first is opened without samples. On a card it is replaced by one with four, or by a plain
    // one again if that fails.
    bool opened = video->open(options, flags, 0);
    // Smooth edges cost a graphics card next to nothing, and a software rasteriser half its speed.
    if (opened && !Renderer::inSoftware())
        opened = video->open(options, flags, samplesOnACard) || video->open(options, flags, 0);
    if (!opened)
        throw Refusal(fmt::format("The game needs OpenGL ES 3, which is not to be had here: {}", SDL_GetError()));
    SDL_GL_SetSwapInterval(kind == Kind::ForPlay ? 1 : 0);
    Renderer::start();
}

Window::~Window()
{
    // The members are destroyed after this body, so the context still exists here.
    Renderer::stop();
}

Rect Window::viewport() const
{
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(video->window, &width, &height);
    // A 1280x720 screen in a 1920x1200 window is scaled by the smaller of 1.5 and 1.67, giving
    // 1920x1080 with bars of 60 above and below.
    const Vec2 size = screenSize * std::min(float(width) / screenSize.x, float(height) / screenSize.y);
    return {std::floor((float(width) - size.x) / 2), std::floor((float(height) - size.y) / 2), std::round(size.x),
            std::round(size.y)};
}

void Window::present()
{
    SDL_GL_SwapWindow(video->window);
    if (!std::exchange(presented, true))
        Log::info("{}", firstPictureLine);
}

void Window::pollEvents(Host& host, KeysAndMouse& controls)
{
    if (Application::keepScreenAwake && SDL_IsScreenSaverEnabled())
        SDL_DisableScreenSaver();

    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_QUIT:
            Application::quit();
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event, host, controls);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Repeats are dropped, or a held key would press its button again and again.
            if (!event.key.repeat)
                controls.key(keyAt(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT:
            InputFeed::text(event.text.text);
            break;
        case SDL_MOUSEMOTION:
            controls.mouseMoved(mouseToScreen(event.motion.x, event.motion.y),
                                Vec2(event.motion.xrel, -event.motion.yrel));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The press uses the pointer's last known place, so that is brought up to date first.
            // No movement is passed, which keeps the view still.
            controls.mouseMoved(mouseToScreen(event.button.x, event.button.y), Vec2(0));
            controls.key(mouseKey(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL:
            controls.wheel(event.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            handleFinger(event, host);
            break;
        }
    }
}

void Window::discardEvents()
{
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

void Window::handleWindowEvent(const SDL_Event& event, Host& host, KeysAndMouse& controls)
{
    // Events of a window that the constructor opened and then replaced may still be queued.
    if (event.window.windowID != SDL_GetWindowID(video->window))
        return;
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        hasFocus = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
        if (!hasFocus)
            controls.letGo();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        host.setPutAway(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        host.setPutAway(false);
        break;
    default:
        return;
    }
    Audio::setSuspended(!hasFocus || host.inBackground());
}

void Window::handleFinger(const SDL_Event& event, Host& host) const
{
    constexpr SDL_FingerID fingerNumbers = 1000;
    // A touchpad's fingers are placed on the pad, not on the window, so only touchscreens count.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    // Kept below 1000, where the fingers of KeysAndMouse begin: 123456 becomes 456.
    const int id = int(event.tfinger.fingerId % fingerNumbers);
    const Vec2 pixel = toScreen({event.tfinger.x, event.tfinger.y});
    if (event.type == SDL_FINGERDOWN)
        host.fingerDown(id, pixel);
    else if (event.type == SDL_FINGERMOTION)
        host.fingerMove(id, pixel);
    else
        host.fingerUp(id, pixel);
}

Vec2 Window::toScreen(Vec2 share) const
{
    const Rect view = viewport();
    const Vec2 windowSize = view.size() + 2.f * view.corner();
    // In a 1920x1200 window with bars of 60, a point half across and a quarter down is window
    // pixel (960, 900) with y up, which is (640, 560) on a 1280x720 screen. Points on the bars
    // fall outside the screen's range.
    return (Vec2(share.x, 1 - share.y) * windowSize - view.corner()) / view.size() * screenSize;
}

Vec2 Window::mouseToScreen(int x, int y) const
{
    int width = 0, height = 0;
    // Mouse positions come in window units, which on a high-density display are not the drawable's
    // pixels; a share of the window is the same in both.
    SDL_GetWindowSize(video->window, &width, &height);
    return toScreen(Vec2(x, y) / Vec2(width, height));
}

void Window::setMouseCaptured(bool captured)
{
    // The main loop calls this every time round, so only a change goes on to SDL.
    if (std::exchange(mouseCaptured, captured) == captured)
        return;
    SDL_SetRelativeMouseMode(SDL_bool(captured));
    // An input method would take the walking keys for text.
    if (captured)
        SDL_StopTextInput();
    else
        SDL_StartTextInput();
}

void Window::openInBrowser(const std::string& address)
{
    if (SDL_OpenURL(address.c_str()) != 0)
        Log::warning("No browser could open {}", address);
}

} // namespace kf::desktop
