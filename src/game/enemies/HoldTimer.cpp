/*
 * Draws a random length at each start and compares the time elapsed with it, stopping itself on
 * expiry so that the next poll begins a fresh draw.
 */
#include "game/enemies/HoldTimer.h"

#include "engine/math/Random.h"
#include "engine/scene/Time.h"

namespace kf {

void HoldTimer::start(float shortest, float longest)
{
    starTime = Time::now();
    TIMELONG = Random::real(shortest, longest);
}

bool HoldTimer::runsOut(float shortest, float longest)
{
    if (starTime == 0)
        start(shortest, longest);
    if (Time::now() - starTime < TIMELONG)
        return false;
    stop();
    return true;
}

} // namespace kf
