#include "engine/platform/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace kf::Log {

namespace {

using Sink = spdlog::sinks::stdout_sink_base<spdlog::details::console_mutex>;

/// Taken before a program can point `stderr` elsewhere.
std::FILE* const standardError = stderr;
bool isVerbose = false;
int errors = 0;
std::function<void(Level, std::string_view)> currentListener;

spdlog::logger makeLogger()
{
    spdlog::logger logger("krenfall", std::make_shared<Sink>(standardError));
    logger.set_pattern("%n: %l: %v");
    return logger;
}

} // namespace

void setVerbose(bool verbose)
{
    isVerbose = verbose;
}

bool verbose()
{
    return isVerbose;
}

void write(Level level, std::string_view line)
{
    static spdlog::logger logger = makeLogger();
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    logger.log(levels[int(level)], spdlog::string_view_t(line));
    errors += level == Level::Error;
    if (currentListener)
        currentListener(level, line);
}

int errorCount()
{
    return errors;
}

void setListener(std::function<void(Level, std::string_view)> listener)
{
    currentListener = std::move(listener);
}

} // namespace kf::Log
