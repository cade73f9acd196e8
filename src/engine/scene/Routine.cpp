/*
 * Turns durations into clock times, so 2 seconds asked for at 10 is due at 12, and owns the
 * coroutine's lifetime.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Clock.h"

namespace kf {

Wait Wait::seconds(float duration)
{
    return {Kind::GameTime, Clock::gameSeconds() + duration};
}

Wait Wait::realSeconds(float duration)
{
    return {Kind::RealTime, Clock::realSeconds() + duration};
}

Routine::~Routine()
{
    // Empty once moved from, as the new Routine then owns the coroutine.
    if (handle)
        handle.destroy();
}

void Routine::resume()
{
    handle.resume();
    if (const std::exception_ptr failure = std::exchange(handle.promise().failure, {}))
        std::rethrow_exception(failure);
}

} // namespace kf
