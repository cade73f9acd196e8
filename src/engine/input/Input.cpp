/*
 * Collects the host's events between frames and turns them into one steady picture of fingers,
 * keys and movement per frame. `beginFrame` works through the queued finger and key events in
 * order and holds back those that would hide a press or a lift from the game; these stay queued
 * for later frames. Wheel, text and mouse movement add up on one side and are handed over whole.
 * The pointer position bypasses all this and changes at once.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <bitset>
#include <string>
#include <utility>
#include <vector>

namespace kf {

namespace {

constexpr float repeatTapSeconds = 0.3f;
constexpr float repeatTapPixels = 40;
constexpr float axisPerPixel = 0.1f;

// `value` is a position for Down and Move, a movement for Slide, and unused for Up and Cancel.
struct FingerEvent {
    enum class Kind { Down, Move, Slide, Up, Cancel } kind;
    int fingerId;
    Vec2 value{0};
};

struct KeyEvent {
    Key key;
    bool down;
};

/// What adds up over a frame.
struct Sums {
    Vec2 mouseMovement{0};
    float wheel = 0;
    std::string text;
};

using Keys = std::bitset<std::size_t(Key::Count)>;

struct Feed {
    std::vector<FingerEvent> fingerEvents;
    std::vector<KeyEvent> keyEvents;
    Sums gathering, thisFrame;
    std::vector<Touch> fingers;
    Keys keysHeld, keysPressed;
    Vec2 pointer{0};
    Touch lastLifted;
    // For a first tap at time 0 the gap comes to 0.3, which is not below the limit, so it counts
    // as 1.
    float lastLiftTime = -repeatTapSeconds;
} feed;

bool lifted(const Touch& touch)
{
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

void addFinger(const FingerEvent& event, float now)
{
    // A finger lifted at 2.0 s and set down at 2.2 s within 40 pixels gets a tap count one higher
    // than before.
    const bool repeats = now - feed.lastLiftTime < repeatTapSeconds
                         && glm::distance(feed.lastLifted.position, event.value) < repeatTapPixels;
    feed.fingers.push_back(
        {event.fingerId, TouchPhase::Began, event.value, Vec2(0), repeats ? feed.lastLifted.tapCount + 1 : 1});
}

/// False if the event has to wait for the next frame, because its finger has just gone down or up.
bool apply(const FingerEvent& event, float now)
{
    using enum FingerEvent::Kind;
    const auto touch = std::ranges::find(feed.fingers, event.fingerId, &Touch::fingerId);
    if (touch == feed.fingers.end()) {
        // Other events of an unknown finger are dropped, such as a move that follows a cancel.
        if (event.kind == Down)
            addFinger(event, now);
        return true;
    }
    if (touch->phase == TouchPhase::Began || lifted(*touch))
        return false;

    if (event.kind == Up || event.kind == Cancel) {
        touch->phase = event.kind == Up ? TouchPhase::Ended : TouchPhase::Canceled;
        feed.lastLifted = *touch;
        feed.lastLiftTime = now;
        return true;
    }
    // Several moves in one frame add up in `delta`; a slide adds to it without changing the
    // position.
    const Vec2 movement = event.kind == Slide ? event.value : event.value - touch->position;
    if (event.kind != Slide)
        touch->position = event.value;
    touch->delta += movement;
    if (movement != Vec2(0))
        touch->phase = TouchPhase::Moved;
    return true;
}

void updateFingers(float now)
{
    // Lifted fingers have been visible for one frame and go before new events are applied, so that
    // the same id can go down again.
    std::erase_if(feed.fingers, lifted);
    for (Touch& touch : feed.fingers) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vec2(0);
    }
    std::erase_if(feed.fingerEvents, [&](const FingerEvent& event) { return apply(event, now); });
}

void updateKeys()
{
    feed.keysPressed.reset();
    Keys changed, waiting;
    // Each key changes at most once per frame. Of down, up, down in one frame, the first is
    // applied and the other two wait; without `waiting` the last would look like a repeat of the
    // held state and be lost.
    std::erase_if(feed.keyEvents, [&](const KeyEvent& event) {
        const auto key = std::size_t(event.key);
        if (feed.keysHeld[key] == event.down && !waiting[key])
            return true;
        waiting[key] = changed[key];
        if (waiting[key])
            return false;
        changed[key] = true;
        feed.keysHeld[key] = feed.keysPressed[key] = event.down;
        return true;
    });
}

} // namespace

// clang-format off
std::span<const Touch> Input::touches() { return feed.fingers; }
bool Input::held(Key key) { return feed.keysHeld[std::size_t(key)]; }
bool Input::pressed(Key key) { return feed.keysPressed[std::size_t(key)]; }
Vec2 Input::mousePosition() { return feed.pointer; }
Vec2 Input::mouseAxes() { return feed.thisFrame.mouseMovement * axisPerPixel; }
float Input::wheel() { return feed.thisFrame.wheel; }
std::string_view Input::typedText() { return feed.thisFrame.text; }

void InputFeed::fingerDown(int id, Vec2 at) { feed.fingerEvents.push_back({FingerEvent::Kind::Down, id, at}); }
void InputFeed::fingerMove(int id, Vec2 at) { feed.fingerEvents.push_back({FingerEvent::Kind::Move, id, at}); }
void InputFeed::fingerSlide(int id, Vec2 delta) { feed.fingerEvents.push_back({FingerEvent::Kind::Slide, id, delta}); }
void InputFeed::fingerUp(int id) { feed.fingerEvents.push_back({FingerEvent::Kind::Up, id}); }
void InputFeed::wheel(float notches) { feed.gathering.wheel += notches; }
void InputFeed::text(std::string_view typed) { feed.gathering.text += typed; }
// clang-format on

void InputFeed::fingerCancel(int id)
{
    // A finger whose Down was still queued is then never seen: its Cancel finds no touch and is
    // dropped.
    std::erase_if(feed.fingerEvents, [id](const FingerEvent& event) { return event.fingerId == id; });
    feed.fingerEvents.push_back({FingerEvent::Kind::Cancel, id});
}

void InputFeed::key(Key key, bool down)
{
    if (key != Key::None)
        feed.keyEvents.push_back({key, down});
}

void InputFeed::mouse(Vec2 position, Vec2 movement)
{
    feed.pointer = position;
    feed.gathering.mouseMovement += movement;
}

void InputFeed::releaseAll()
{
    feed.fingerEvents.clear();
    for (const Touch& touch : feed.fingers)
        fingerCancel(touch.fingerId);
    feed.keyEvents.clear();
    // Keys read as up right away, while fingers still down are seen as canceled in the next frame.
    feed.keysHeld.reset();
}

void InputFeed::reset()
{
    feed = {};
}

void InputFeed::beginFrame(float realTime)
{
    updateFingers(realTime);
    updateKeys();
    feed.thisFrame = std::exchange(feed.gathering, {});
}

} // namespace kf
