/*
 * Hands a component's requests on: its switch and its removal go to World, its delayed calls and
 * routines to Scheduler, which files them under the component.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

#include <stdexcept>

namespace kf {

Component::~Component() = default;

void Component::setEnabled(bool enabled)
{
    switchedOn = enabled;
    World::refresh(*this);
}

void Component::destroy()
{
    World::destroyLater(*this);
}

void Component::after(std::string_view name, float delay, std::function<void()> call)
{
    Scheduler::addCall(*this, name, delay, std::move(call));
}

void Component::cancel(std::string_view name)
{
    Scheduler::cancelCalls(*this, name);
}

void Component::start(std::string_view name, Routine routine)
{
    if (!object().active())
        throw std::logic_error("a routine cannot start on an inactive object");
    hasRoutines = true;
    Scheduler::startRoutine(*this, name, std::move(routine));
}

void Component::stop(std::string_view name)
{
    Scheduler::stopRoutines(*this, name);
}

void Component::stopAllRoutines()
{
    // The flag only says that a routine was started since the last call here, not that one still
    // runs. It spares components without routines the search through the whole list.
    if (std::exchange(hasRoutines, false))
        Scheduler::stopRoutines(*this);
}

} // namespace kf
