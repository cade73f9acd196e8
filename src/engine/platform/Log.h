#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The log goes to standard error. An error in it is a bug, and fails any test that did not expect it.
namespace kf::Log {

enum class Level { Info, Warning, Error };

/// Whether `info` lines are written; they cost next to nothing when they are not.
void setVerbose(bool verbose);
bool verbose();
void write(Level level, std::string_view line);
int errorCount();
/// Also hands every line that is written to `listener`.
void setListener(std::function<void(Level, std::string_view)> listener);
/// Quiet again, with no errors counted and no listener, as a new process begins.
void reset();

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args)
{
    if (verbose())
        write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args)
{
    write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args)
{
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace kf::Log
