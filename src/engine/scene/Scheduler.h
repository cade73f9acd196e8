#pragma once

#include "engine/scene/Component.h"

#include <optional>

/// Keeps the components' delayed calls and routines.
namespace kf::Scheduler {

void addCall(Component& owner, std::string_view name, float delay, std::function<void()> call);
void cancelCalls(const Component& owner, std::string_view name);
void startRoutine(Component& owner, std::string_view name, Routine routine);
/// Those of that name, or all.
void stopRoutines(const Component& owner, std::optional<std::string_view> name = std::nullopt);

/// Makes the calls that are due, earliest first, and then resumes the routines whose wait is over.
void runDue();
/// Forgets what has ended or lost its component. No routine may be running.
void sweep();
/// Forgets everything and counts calls afresh, as in a new process. No routine may be running.
void reset();

} // namespace kf::Scheduler
