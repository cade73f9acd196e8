/*
 * Turns the length of each real frame into game time and fixed physics steps. The host advances
 * the clock once a frame, then takes steps until none is left. Both the Clock and the Time
 * functions work on one shared set of counters.
 */
#include "engine/scene/Time.h"

#include "engine/scene/Clock.h"

#include <algorithm>

namespace kf {

namespace {

constexpr float longestFrame = 0.1f;

struct Clocks {
    long frame = 0;
    double game = 0, real = 0, sceneLoad = 0, unstepped = 0;
    float delta = 0, realDelta = 0;
    float scale = 1;
    bool stepping = false;
} clocks;

} // namespace

void Clock::advance(float realSeconds)
{
    // Caps game time only: at scale 1, a frame of 0.5 s adds 0.1 s, or five steps, while the real
    // clock gets the full 0.5 s.
    const float unscaled = std::min(realSeconds, longestFrame);
    clocks.realDelta = realSeconds;
    clocks.delta = unscaled * clocks.scale;
    clocks.real += realSeconds;
    clocks.game += clocks.delta;
    clocks.unstepped += clocks.delta;
    ++clocks.frame;
}

// Call it until it returns false, for that last call also makes Time::delta give the frame's
// length again. A delta of 0.05 s with nothing left over yields two steps and leaves 0.01 s, a
// step fraction of 0.5.
bool Clock::takeStep()
{
    clocks.stepping = clocks.unstepped >= Time::physicsStep;
    if (clocks.stepping)
        clocks.unstepped -= Time::physicsStep;
    return clocks.stepping;
}

// clang-format off
void Clock::advanceRealTime(float realSeconds) { clocks.real += realSeconds; }
float Clock::stepFraction() { return float(clocks.unstepped) / Time::physicsStep; }
void Clock::markSceneLoad() { clocks.sceneLoad = clocks.game; }
void Clock::reset() { clocks = {}; }
long Clock::frame() { return clocks.frame; }
double Clock::gameSeconds() { return clocks.game; }
double Clock::realSeconds() { return clocks.real; }

float Time::now() { return float(clocks.game); }
float Time::sinceSceneLoad() { return float(clocks.game - clocks.sceneLoad); }
float Time::delta() { return clocks.stepping ? physicsStep : clocks.delta; }
float Time::real() { return float(clocks.real); }
float Time::realDelta() { return clocks.realDelta; }
float Time::scale() { return clocks.scale; }
void Time::setScale(float scale) { clocks.scale = std::max(scale, 0.f); }
// clang-format on

} // namespace kf
