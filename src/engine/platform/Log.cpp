/*
 * Writes log lines to standard error through spdlog, counts the errors and passes lines on to a
 * listener. The verbosity test is in `info`, so `write` itself prints whatever level it is given.
 */
#include "engine/platform/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace kf::Log {

namespace {

using Sink = spdlog::sinks::stdout_sink_base<spdlog::details::console_mutex>;

/// Taken before a program can point `stderr` elsewhere.
std::FILE* const standardError = stderr;

struct State {
    bool verbose = false;
    int errors = 0;
    std::function<void(Level, std::string_view)> listener;
} state;

spdlog::logger makeLogger()
{
    spdlog::logger logger("krenfall", std::make_shared<Sink>(standardError));
    // A warning comes out as `krenfall: warning: text`.
    logger.set_pattern("%n: %l: %v");
    return logger;
}

} // namespace

void setVerbose(bool verbose)
{
    state.verbose = verbose;
}

bool verbose()
{
    return state.verbose;
}

void write(Level level, std::string_view line)
{
    static spdlog::logger logger = makeLogger();
    // Indexed by `Level`, so the order must match that enum.
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    logger.log(levels[int(level)], spdlog::string_view_t(line));
    state.errors += level == Level::Error;
    // Called after the count, so a listener that asks for `errorCount` finds this line included.
    if (state.listener)
        state.listener(level, line);
}

int errorCount()
{
    return state.errors;
}

void setListener(std::function<void(Level, std::string_view)> listener)
{
    state.listener = std::move(listener);
}

void reset()
{
    state = {};
}

} // namespace kf::Log
