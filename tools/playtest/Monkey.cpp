/*
 * Puts the game through a long run of weighted random actions and looks for trouble after each
 * one. run has act pick a habit, which reaches the game through the host, the input feed, messages
 * or harm to its objects, and then check looks at the log and the camera; now and then checkWayOut
 * also searches for an exit. What the habits note in lastActions becomes the story in the
 * exception that fail throws. The random choices come from one stream, so adding or moving a
 * single draw changes the rest of a seed's run.
 */
#include "playtest/Monkey.h"

#include "engine/assets/ModelData.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "game/core/GameManagerR.h"
#include "game/core/GameR.h"
#include "game/core/Messages.h"
#include "game/core/Tags.h"
#include "playtest/Bot.h"
#include "playtest/WayOut.h"

#include <algorithm>

namespace kf::playtest {

namespace {

constexpr int actionsBetweenSearches = 400;
constexpr std::size_t actionsRemembered = 25;
// The wandering fingers of useFinger have the ids 0 to 3. Taps use this id and the next, so the
// two never lift each other.
constexpr int tappingFinger = 10;
constexpr float slowFrameSeconds = 0.1f;

} // namespace

void Monkey::run(int actions)
{
    // done is a member that counts from 1, because note and fail report it.
    for (done = 1; done <= actions; ++done) {
        act();
        // The monkey thinks better of quitting, so that a run has its full length.
        Application::quitRequested = false;
        check();
        // The last action always ends in a search, and any other has a chance of about 1 in 400.
        if (done == actions || random.integer(0, actionsBetweenSearches) == 0)
            checkWayOut();
    }
}

void Monkey::act()
{
    // The weights count only against their sum, here 10021: about half of the actions go to
    // useFinger and a quarter to tapButton, while look comes up about once in ten thousand.
    static constexpr Habit habits[] = {
        {2400, &Monkey::tapButton},  {500, &Monkey::tapOnward},
        {150, &Monkey::holdButton},  {300, &Monkey::tapTwoButtons},
        {5000, &Monkey::useFinger},  {200, &Monkey::type},
        {250, &Monkey::pressBack},   {150, &Monkey::leaveAndReturn},
        {60, &Monkey::sendReward},   {100, &Monkey::sendCoins},
        {300, &Monkey::wait},        {10, &Monkey::letBotPlay},
        {600, &Monkey::hurtSomeone}, {1, &Monkey::look},
    };
    int total = 0;
    for (const Habit& habit : habits)
        total += habit.weight;
    // The upper bound is left out, so some habit always brings the roll below zero. A roll of 2600
    // falls by 2400 to 200, then by 500 to -300, and picks tapOnward.
    int roll = random.integer(0, total);
    for (const Habit& habit : habits) {
        if ((roll -= habit.weight) < 0)
            return (this->*habit.action)();
    }
}

void Monkey::tapButton()
{
    tap(anyButton());
}

/// Taps at random seldom get through several screens in a row to a match.
void Monkey::tapOnward()
{
    static constexpr std::string_view onward[] = {"Play", "PlayBtn", "BeginButtom", "Start", "Resume", "HostClose"};
    for (int screens = 0; screens < 4; ++screens) {
        // The controls are read again for each screen, since the last tap may have changed them.
        // Which button wins goes by their order, not by that of the names above.
        const std::vector<Playtest::Control> buttons = game.controls();
        const auto found = std::ranges::find_first_of(buttons, onward, {}, &Playtest::Control::name);
        if (found == buttons.end())
            return screens == 0 ? tapButton() : void();
        tap(*found);
    }
}

void Monkey::holdButton()
{
    const auto [name, pixel] = anyButton();
    note("hold " + name);
    game.host.fingerDown(tappingFinger, pixel);
    wait();
    game.host.fingerUp(tappingFinger, pixel);
    frame();
}

// Both picks may be the same button, which then gets two fingers at once.
void Monkey::tapTwoButtons()
{
    const Playtest::Control first = anyButton(), second = anyButton();
    note(fmt::format("tap {} and {}", first.name, second.name));
    game.host.fingerDown(tappingFinger, first.pixel);
    game.host.fingerDown(tappingFinger + 1, second.pixel);
    frame();
    game.host.fingerUp(tappingFinger, first.pixel);
    game.host.fingerUp(tappingFinger + 1, second.pixel);
    frame();
}

// Takes one of four fingers a step further. One that is up comes down, on a button in a fifth of
// cases; one that is down moves in 7 of 10 cases and otherwise lifts. Fingers stay down between
// calls, so other habits run with them on the screen. Moves are not noted, which leaves the story
// room for other actions.
void Monkey::useFinger()
{
    constexpr float longestDrag = 150;
    const int id = random.integer(0, std::size(fingers));
    std::optional<Vec2>& finger = fingers[id];
    if (!finger) {
        const Playtest::Control target = random.value() < 0.2f ? anyButton() : Playtest::Control{"", anyPixel()};
        finger = target.pixel;
        note(fmt::format("finger {} down {:.0f} {:.0f} {}", id, finger->x, finger->y, target.name));
        game.host.fingerDown(id, *finger);
    } else if (random.value() < 0.7f) {
        *finger += Vec2{random.real(-1, 1), random.real(-1, 1)} * longestDrag * random.value();
        game.host.fingerMove(id, *finger);
    } else {
        note(fmt::format("finger {} up {:.0f} {:.0f}", id, finger->x, finger->y));
        // The exchange empties the slot and yields the last position in one go, so the finger
        // lifts where it last was.
        game.host.fingerUp(id, *std::exchange(finger, std::nullopt));
    }
    frame();
}

void Monkey::type()
{
    static constexpr std::string_view texts[] = {"a", "7", " ", "{}%s", "-1", "99999999999999", "\xc3\xa4\xff", "\n"};
    const Key key = Key(random.integer(int(Key::A), int(Key::Count)));
    note(fmt::format("type, with key {}", int(key)));
    InputFeed::text(random.pick(texts));
    InputFeed::mouse(anyPixel(), {random.real(-99, 99), random.real(-99, 99)});
    InputFeed::wheel(random.real(-2, 2));
    InputFeed::key(key, true);
    frame();
    // No frame follows here, so the release waits for the next action's frame.
    InputFeed::key(key, false);
}

void Monkey::pressBack()
{
    note("back");
    game.host.back();
    frame();
}

void Monkey::leaveAndReturn()
{
    note("leave and return");
    game.host.setPutAway(true);
    // Up to 100 seconds away pass as a single frame.
    game.host.frame(random.real(0, 100));
    if (random.value() < 0.1f)
        sendReward();
    game.host.setPutAway(false);
    frame();
}

void Monkey::sendReward()
{
    static constexpr const char* texts[] = {"Reward", "AdmobReward", "UnityAdsReward", "Closed", ""};
    const char* text = random.pick(texts);
    note(fmt::format("message ReceiveFromAndroid {}", text));
    // The result is ignored, as a message that nothing takes is no fault here, unlike in
    // Playtest::message.
    Engine::deliverMessage("ReceiveFromAndroid", text);
}

void Monkey::sendCoins()
{
    static constexpr const char* methods[] = {"AddCoins", "PayItemByAds"};
    static constexpr const char* amounts[] = {"1",          "500",         "20000", "900000",      "-700", "-30000",
                                              "2147483647", "-2147483648", "",      "99999999999", "many"};
    const char *method = random.pick(methods), *amount = random.pick(amounts);
    note(fmt::format("message {} {}", method, amount));
    Engine::deliverMessage(method, amount);
}

// Behind an overlay or with the game put away, one frame as long as a video passes. Otherwise 1 to
// 11 slow frames do, which is 0.1 to 1.1 seconds.
void Monkey::wait()
{
    note("wait");
    if (game.host.inBackground())
        return game.host.frame(desktop::Overlay::videoSeconds);
    for (int frames = random.integer(1, 12); frames > 0; --frames)
        game.host.frame(slowFrameSeconds);
}

void Monkey::letBotPlay()
{
    note("let the bot play");
    // Stray fingers would fight the bot for the controls.
    liftFingers();
    Bot bot;
    for (int frames = random.integer(1, 600); frames > 0; --frames) {
        // Asked before each move of the bot, because the match may end or be covered in any frame.
        if (GameR::inMenuScene() || !GameR::playing() || GameR::gameManager->bGameOver || game.host.inBackground())
            return;
        bot.act();
        game.host.frame(2 * Playtest::frameSeconds);
    }
}

/// Hurries the fight along, so that matches are won and lost in the midst of everything else.
void Monkey::hurtSomeone()
{
    // Without a match there is nobody to hurt, so the turn goes to a finger.
    if (GameR::inMenuScene() || !GameR::playing() || game.host.inBackground())
        return useFinger();
    if (random.value() < 0.3f) {
        note("hurt the player");
        Object::findWithTag(Tags::Player)->send(Messages::ApplyDamage, random.real(0, 70));
    } else {
        note("hurt the enemies");
        for (const std::string_view tag : {Tags::Gangsters, Tags::Zombie}) {
            for (const Ref<Object>& enemy : Object::findAllWithTag(tag))
                enemy->send(Messages::ApplyHit, random.value() < 0.5f);
        }
    }
    wait();
}

void Monkey::look()
{
    note("draw");
    frame();
    game.draw();
}

void Monkey::check() const
{
    if (Log::errorCount() > 0)
        fail("an error in the log");
    const Ref<Camera> camera = Camera::main();
    // One test covers the position, the angles and the field of view, since a single NaN or
    // infinity among them spoils the sum.
    if (camera && !std::isfinite(glm::dot(camera->object().position(), camera->object().euler()) + camera->fieldOfView))
        fail("the view is not a number");
}

// Lifts the fingers first, so that none that is held disturbs the search. The search itself plays
// the game, hence the second check.
void Monkey::checkWayOut()
{
    liftFingers();
    if (!findWayOut(game, [this](const std::string& move) { note("try " + move); }))
        fail(fmt::format("no way out, at a time scale of {}", Time::scale()));
    check();
    for (auto& model : modelsInMemory())
        keptModels.insert(std::move(model));
}

void Monkey::fail(std::string_view fault) const
{
    std::string story = fmt::format("{} at action {}, after", fault, done);
    for (const std::string& action : lastActions)
        story += "; " + action;
    throw Impossible(story);
}

// The finger goes down and up before the first frame, so the game gets the whole tap at once. The
// second frame gives its effects time to appear.
void Monkey::tap(const Playtest::Control& button)
{
    note("tap " + button.name);
    game.host.fingerDown(tappingFinger, button.pixel);
    game.host.fingerUp(tappingFinger, button.pixel);
    frame();
    frame();
}

void Monkey::frame()
{
    // The lengths for 60 and 30 frames a second stand twice and so come up twice as often as the
    // others.
    static constexpr float lengths[] = {0.001f, 1.f / 144, 1.f / 60, 1.f / 60, 1.f / 30, 1.f / 30, 1.f / 20};
    game.host.frame(random.pick(lengths));
}

void Monkey::note(std::string action)
{
    // The state is the one before the action takes effect.
    lastActions.push_back(fmt::format("{}: {}", nameOf(GameR::gameState), action));
    Log::info("Monkey {} in {}", done, lastActions.back());
    if (lastActions.size() > actionsRemembered)
        lastActions.pop_front();
}

void Monkey::liftFingers()
{
    // The id must step past lifted fingers too, as it is the index by which useFinger put them
    // down.
    for (int id = 0; std::optional<Vec2> & finger : fingers) {
        if (finger)
            game.host.fingerUp(id, *std::exchange(finger, std::nullopt));
        ++id;
    }
    frame();
}

Vec2 Monkey::anyPixel()
{
    return {random.real(0, float(Screen::width)), random.real(0, float(Screen::height))};
}

Playtest::Control Monkey::anyButton()
{
    const std::vector<Playtest::Control> buttons = game.controls();
    return buttons.empty() ? Playtest::Control{"", anyPixel()} : random.pick(buttons);
}

} // namespace kf::playtest
