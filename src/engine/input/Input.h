#pragma once

#include "engine/math/Math.h"

#include <span>
#include <string_view>

namespace kf {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame. Screen pixels count from the bottom left.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    /// Movement since the last frame.
    Vec2 delta{0};
    int tapCount = 1;
};

// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Tab, Return, Backspace, LeftShift, LeftControl,
    /// Also the phone's back key.
    Escape,
    MouseLeft, MouseRight,
    Count
};
// clang-format on

/// What the player does in this frame.
namespace Input {
/// In the order in which the fingers went down.
std::span<const Touch> touches();
bool held(Key key);
/// Went down in this frame.
bool pressed(Key key);
Vec2 mousePosition();
/// Raw movement in this frame, in tenths of a pixel count.
Vec2 mouseAxes();
/// Notches turned in this frame, positive away from the player.
float wheel();
std::string_view typedText();
} // namespace Input

/// The host's side. Events take effect at the next frame; a finger or key that goes down and up between two frames is
/// seen down in the first and up in the second.
namespace InputFeed {
void fingerDown(int fingerId, Vec2 position);
void fingerMove(int fingerId, Vec2 position);
/// Movement of a finger that stays where it is, like one on an endless surface.
void fingerSlide(int fingerId, Vec2 delta);
void fingerUp(int fingerId);
/// Also forgets what the finger did since the last frame.
void fingerCancel(int fingerId);
/// Cancels every finger and releases every key.
void releaseAll();
void key(Key key, bool down);
void mouse(Vec2 position, Vec2 movement);
void wheel(float notches);
void text(std::string_view typed);

/// Called by the engine, once a frame.
void beginFrame(float realTime);
/// Forgets every finger, key and event, as a new process has none.
void reset();
} // namespace InputFeed

} // namespace kf
