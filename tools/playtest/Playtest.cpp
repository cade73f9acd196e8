/*
 * Lets a script play the game: a line of text goes in, and a line of JSON comes back with the
 * outcome and the state of the game. answer gives the line to perform, which picks it apart with
 * Words and calls the method for its verb; that acts on the host and steps frames so that the game
 * can respond. Whatever cannot be done throws Impossible, which answer turns into a reason.
 * controls decides what is within reach for state, locate and the Monkey alike.
 */
#include "playtest/Playtest.h"

#include "desktop/Window.h"
#include "engine/assets/Files.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Text.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Widgets.h"
#include "game/core/GameManagerR.h"
#include "game/core/GameR.h"
#include "game/core/PlayerR.h"
#include "game/core/Tags.h"
#include "game/core/campaign/ModeManagerR.h"
#include "playtest/Bot.h"
#include "playtest/Monkey.h"

namespace kf::playtest {

using desktop::Window;

namespace {

/// Not one that a script would choose for a `touch`.
constexpr int tappingFinger = 900;

/// Reads a command word by word.
class Words {
public:
    // Only a view is kept, so the line must outlive this object. What is left stays trimmed at
    // both ends, so next either starts on a word or finds nothing and throws.
    explicit Words(std::string_view line) : left(trimmed(line)) { }

    std::string_view next()
    {
        if (left.empty())
            throw Impossible("a word is missing");
        const std::string_view word = left.substr(0, left.find_first_of(" \t"));
        left = trimmed(left.substr(word.size()));
        return word;
    }

    int count() { return atLeastZero(parseInt(next())); }
    float amount() { return atLeastZero(parseFloat(next())); }
    // Keeps the spaces inside, so tap can take a button whose name has several words, while hold
    // reads just one. It may be empty, where next would throw.
    std::string rest() { return std::string(std::exchange(left, {})); }

private:
    template <class Number>
    static Number atLeastZero(std::optional<Number> number)
    {
        // Text that is no number arrives as an empty optional and is refused like a negative one.
        if (!number || *number < 0)
            throw Impossible("expected a number of 0 or more");
        return *number;
    }

    std::string_view left;
};

std::string json(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            quoted += {'\\', c};
        else if (static_cast<unsigned char>(c) < ' ')
            quoted += fmt::format("\\u{:04x}", int(c));
        else
            quoted += c;
    }
    return quoted + '"';
}

std::string json(const std::vector<std::string>& texts)
{
    std::string list;
    for (const std::string& text : texts)
        list += (list.empty() ? "" : ", ") + json(text);
    return "[" + list + "]";
}

// Leaves out the outer braces, so that answer can put its own members in front.
std::string jsonMembers(const State& s)
{
    return fmt::format(
        R"("scene": {}, "state": {}, "mode": {}, "time": {:.2f}, "coins": {}, "health": {:g}, "gameOver": {}, )"
        R"("win": {}, "enemies": {}, "overlay": {}, "errors": {}, "buttons": {}, "labels": {})",
        json(s.scene), json(s.state), json(s.mode), s.time, s.coins, s.health, s.gameOver, s.win, s.enemies,
        s.overlay.empty() ? "null" : json(s.overlay), s.errors, json(s.buttons), json(s.labels));
}

} // namespace

Playtest::Playtest(const desktop::Options& options) : host(options), options(options)
{
    if (options.window)
        window = std::make_unique<Window>(options, Window::Kind::Uncapped);
    // One frame runs before the first command. It follows the window, because step draws into that
    // if one was asked for.
    step();
}

Playtest::~Playtest() = default;

// The state is read after a failure too, and shows whatever the command did before it stopped.
// Exceptions other than Impossible pass through to the caller.
std::string Playtest::answer(std::string_view command)
{
    std::string outcome = "true";
    try {
        perform(command);
    } catch (const Impossible& why) {
        outcome = R"(false, "why": )" + json(why.what());
    }
    return fmt::format(R"({{"ok": {}, {}}})", outcome, jsonMembers(state()));
}

void Playtest::perform(std::string_view command)
{
    Words words(command);
    const std::string_view verb = words.next();
    if (verb == "step") {
        step(words.count());
    } else if (verb == "tap") {
        tap(words.rest());
    } else if (verb == "hold") {
        // Read in a statement of its own, since the order in which a call's arguments are
        // evaluated is not fixed.
        const std::string_view button = words.next();
        hold(button, words.count());
    } else if (verb == "touch") {
        const int finger = words.count();
        const std::string_view action = words.next();
        // Braces evaluate from left to right, so x is read before y. In plain parentheses the two
        // could swap.
        touch(finger, action, {words.amount(), words.amount()});
    } else if (verb == "back") {
        back();
    } else if (verb == "message") {
        const std::string_view method = words.next();
        message(method, words.rest());
    } else if (verb == "background" || verb == "foreground") {
        host.setPutAway(verb == "background");
        step();
    } else if (verb == "autoplay") {
        autoplay(words.amount());
    } else if (verb == "monkey") {
        // A second monkey command starts the same random stream over, but from wherever the game
        // then is.
        Monkey(*this, options.seed).run(words.count());
    } else if (verb == "screenshot") {
        screenshot(words.rest());
    } else {
        throw Impossible(fmt::format("there is no command \"{}\"", verb));
    }
}

State Playtest::state() const
{
    // Indexed by the overlay's kind, so the order must match that enum.
    constexpr const char* overlayNames[] = {"interstitial", "rewarded", "page"};
    const desktop::Overlays& overlays = host.phone.overlays;
    State now{
        .scene = Scenes::activeName(),
        .state = std::string(nameOf(GameR::gameState)),
        .mode = std::string(nameOf(GameR::modeManager->curMode)),
        .time = Time::now(),
        .coins = profile().coins,
        .health = profile().blood,
        .gameOver = GameR::gameManager->bGameOver,
        .win = GameR::gameManager->bGameOver && GameR::gameManager->bWin,
        .enemies = int(Object::findAllWithTag(Tags::Gangsters).size()),
        .overlay = overlays.current() ? overlayNames[int(overlays.current()->kind)] : "",
        .errors = Log::errorCount(),
        .labels = overlays.current() ? overlays.texts() : Widgets::visibleTexts(),
    };
    for (const Control& control : controls())
        now.buttons.push_back(control.name);
    return now;
}

// Stops early once the game wants to quit, so fewer frames may run than asked for. The window's
// own events are thrown away, which leaves the commands in sole control.
void Playtest::step(int frames)
{
    for (int i = 0; i < frames && !Application::quitRequested; ++i) {
        host.frame(frameSeconds);
        if (options.window) {
            host.draw(window->viewport());
            window->present();
            window->discardEvents();
        }
    }
}

void Playtest::hold(std::string_view button, int frames)
{
    const std::optional<Vec2> pixel = locate(button);
    if (!pixel)
        throw Impossible(fmt::format("no button \"{}\" is within reach", button));
    host.fingerDown(tappingFinger, *pixel);
    // Even a hold of 0 frames keeps the finger down for one, so that the game sees it.
    step(std::max(frames, 1));
    host.fingerUp(tappingFinger, *pixel);
    step();
}

void Playtest::touch(int finger, std::string_view action, Vec2 pixel)
{
    if (action == "down")
        host.fingerDown(finger, pixel);
    else if (action == "move")
        host.fingerMove(finger, pixel);
    else if (action == "up")
        host.fingerUp(finger, pixel);
    else
        throw Impossible("a touch is down, move or up");
    step();
}

void Playtest::back()
{
    host.back();
    step(2);
}

void Playtest::message(std::string_view method, const std::string& text)
{
    if (!Engine::deliverMessage(method, text))
        throw Impossible(fmt::format("nothing takes the message \"{}\"", method));
    step();
}

// Counts game time in frames, not by the clock, so the result does not depend on the machine's
// speed. It ends early with the match.
void Playtest::autoplay(float seconds)
{
    if (GameR::inMenuScene() || GameR::gameManager->bGameOver)
        throw Impossible("no match is running");
    Bot bot;
    for (int frame = 0; float(frame) * frameSeconds < seconds && !GameR::gameManager->bGameOver; ++frame) {
        bot.act();
        step();
    }
}

// An offscreen window is made at the first need and kept for later pictures. Its refusal becomes
// an Impossible, so that a command gets an answer instead of ending the program.
void Playtest::draw()
{
    try {
        if (!window)
            window = std::make_unique<Window>(options, Window::Kind::Offscreen);
    } catch (const desktop::Refusal& why) {
        throw Impossible(why.what());
    }
    host.draw(window->viewport());
}

void Playtest::screenshot(const std::string& file)
{
    draw();
    if (file.empty() || !Files::write(file, Renderer::screenshot().encodePng()))
        throw Impossible(fmt::format("cannot write \"{}\"", file));
}

// An overlay covers the game, so only its buttons count while it is up. Put away without an
// overlay, the game offers none at all.
std::vector<Playtest::Control> Playtest::controls() const
{
    std::vector<Control> found;
    const desktop::Overlays& overlays = host.phone.overlays;
    if (const desktop::Overlay* overlay = overlays.current()) {
        // The number of buttons found so far is also the index of the one being added.
        for (const desktop::Overlay::Button& button : overlay->buttons)
            found.push_back({button.name, overlays.buttonArea(found.size()).centre()});
    } else if (!host.inBackground()) {
        for (const Widgets::Reachable& control : Widgets::reachable())
            found.push_back({control.object->name, control.pixel});
    }
    return found;
}

// A name can carry a number to choose among equals: for Buy#2, toPass starts at 1, the first Buy
// brings it to 0 and the second is taken. Without a mark the first match wins. Buy#0 or a mark
// without a number starts at -1, never meets 0 and finds nothing.
std::optional<Vec2> Playtest::locate(std::string_view button) const
{
    const auto mark = button.find('#');
    int toPass = mark == button.npos ? 0 : parseInt(button.substr(mark + 1)).value_or(0) - 1;
    for (const Control& control : controls()) {
        // The name is compared first, so other controls do not use up the count.
        if (control.name == button.substr(0, mark) && toPass-- == 0)
            return control.pixel;
    }
    return std::nullopt;
}

} // namespace kf::playtest
