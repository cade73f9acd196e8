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

std::vector<DelayedCall> calls;
long callsAdded = 0;
std::list<StartedRoutine> routines;

/// Calls added meanwhile wait for the next frame, so one that repeats itself without delay cannot hang the game.
void makeDueCalls()
{
    const long limit = callsAdded;
    const double now = Clock::gameSeconds();
    for (;;) {
        auto next = calls.end();
        for (auto call = calls.begin(); call != calls.end(); ++call) {
            if (call->due <= now && call->serial < limit && (next == calls.end() || call->due < next->due))
                next = call;
        }
        if (next == calls.end())
            return;
        const DelayedCall due = std::move(*next);
        calls.erase(next);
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
    if (started.routine.finished())
        started.owner = nullptr;
}

} // namespace

void Scheduler::addCall(Component& owner, std::string_view name, float delay, std::function<void()> call)
{
    calls.push_back({owner, name, Clock::gameSeconds() + delay, callsAdded++, std::move(call)});
}

void Scheduler::cancelCalls(const Component& owner, std::string_view name)
{
    std::erase_if(calls, [&](const DelayedCall& call) { return call.owner.get() == &owner && call.name == name; });
}

void Scheduler::startRoutine(Component& owner, std::string_view name, Routine routine)
{
    routines.push_back({owner, name, std::move(routine)});
    resumeIf(routines.back(), [] { return true; });
}

void Scheduler::stopRoutines(const Component& owner, std::optional<std::string_view> name)
{
    for (StartedRoutine& started : routines) {
        if (started.owner.get() == &owner && (!name || started.name == *name))
            started.owner = nullptr;
    }
}

void Scheduler::runDue()
{
    makeDueCalls();
    for (StartedRoutine& started : routines)
        resumeIf(started,
                 [&] { return started.suspendedInFrame < Clock::frame() && waitIsOver(started.routine.wait()); });
}

void Scheduler::sweep()
{
    std::erase_if(calls, [](const DelayedCall& call) { return !call.owner; });
    routines.remove_if([](const StartedRoutine& started) { return !started.owner; });
}

} // namespace kf
