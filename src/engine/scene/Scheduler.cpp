/*
 * Runs the delayed calls and routines of components: `runDue` makes the due calls first, then
 * resumes each routine whose wait is over. Every entry holds its owner as a handle, and one
 * without an owner is passed over until `sweep` drops it. Destroyed components and stopped or
 * finished routines all leave by that way.
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/Clock.h"
#include "engine/scene/Guard.h"

#include <list>

namespace kf {

namespace {

struct DelayedCall {
    Ref<Component> owner;
    std::string_view name;
    double due;
    long serial;
    std::function<void()> call;
};

/// A stopped routine only loses its owner, since it may be the one that is running.
struct StartedRoutine {
    Ref<Component> owner;
    std::string_view name;
    Routine routine;
    long suspendedInFrame = 0;
};

struct State {
    std::vector<DelayedCall> calls;
    long callsAdded = 0;
    // A list, because a running routine may start another: adding one leaves the loop in `runDue`
    // and references to other entries valid.
    std::list<StartedRoutine> routines;
} state;

/// Calls added meanwhile wait for the next frame, so one that repeats itself without delay cannot hang the game.
void makeDueCalls()
{
    const long limit = state.callsAdded;
    const double now = Clock::gameSeconds();
    for (;;) {
        auto next = state.calls.end();
        for (auto call = state.calls.begin(); call != state.calls.end(); ++call) {
            // The earliest due goes first, and equals in the order they were added: at time 5,
            // calls due at 3, 2 and 2 run as second, third, first.
            if (call->due <= now && call->serial < limit && (next == state.calls.end() || call->due < next->due))
                next = call;
        }
        if (next == state.calls.end())
            return;
        // Taken out before it runs, since the call may itself add or cancel calls and so change
        // the vector.
        const DelayedCall due = std::move(*next);
        state.calls.erase(next);
        if (due.owner)
            guarded(*due.owner, due.call);
    }
}

bool waitIsOver(const Wait& wait)
{
    switch (wait.kind) {
    case Wait::Kind::NextFrame:
        return true;
    case Wait::Kind::GameTime:
        return Clock::gameSeconds() >= wait.due;
    case Wait::Kind::RealTime:
        return Clock::realSeconds() >= wait.due;
    }
    return false;
}

template <class Ready>
void resumeIf(StartedRoutine& started, Ready ready)
{
    if (!started.owner)
        return;
    guarded(*started.owner, [&] {
        if (ready()) {
            started.suspendedInFrame = Clock::frame();
            started.routine.resume();
        }
    });
    // A routine that threw counts as finished too, so it is logged once and then dropped.
    if (started.routine.finished())
        started.owner = nullptr;
}

} // namespace

void Scheduler::addCall(Component& owner, std::string_view name, float delay, std::function<void()> call)
{
    state.calls.push_back({owner, name, Clock::gameSeconds() + delay, state.callsAdded++, std::move(call)});
}

void Scheduler::cancelCalls(const Component& owner, std::string_view name)
{
    std::erase_if(state.calls,
                  [&](const DelayedCall& call) { return call.owner.get() == &owner && call.name == name; });
}

void Scheduler::startRoutine(Component& owner, std::string_view name, Routine routine)
{
    state.routines.push_back({owner, name, std::move(routine)});
    resumeIf(state.routines.back(), [] { return true; });
}

void Scheduler::stopRoutines(const Component& owner, std::optional<std::string_view> name)
{
    for (StartedRoutine& started : state.routines) {
        // No name stops all of the owner's routines, while an empty name stops only those started
        // without one.
        if (started.owner.get() == &owner && (!name || started.name == *name))
            started.owner = nullptr;
    }
}

void Scheduler::runDue()
{
    makeDueCalls();
    for (StartedRoutine& started : state.routines)
        resumeIf(started,
                 [&] { return started.suspendedInFrame < Clock::frame() && waitIsOver(started.routine.wait()); });
}

void Scheduler::sweep()
{
    std::erase_if(state.calls, [](const DelayedCall& call) { return !call.owner; });
    // Removal destroys the coroutine, so this must not be called while a routine is running.
    state.routines.remove_if([](const StartedRoutine& started) { return !started.owner; });
}

void Scheduler::reset()
{
    state = {};
}

} // namespace kf
