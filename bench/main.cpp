/*
 * Runs the one measurement that the command line names, and turns the log's error count into the
 * exit code.
 */
#include "engine/platform/Log.h"
#include "engine/platform/Text.h"
#include "measures/Measures.h"

#include <stdexcept>
#include <vector>

namespace {

void measure(const std::vector<std::string>& words)
{
    using namespace kf::bench;
    // A MAP that is not a number fails the second test and ends at the usage text, as an unknown
    // command does.
    if (words.size() == 3 && words[0] == "start")
        measureStart(words[1], words[2]);
    else if (words.size() == 3 && words[0] == "play" && kf::parseInt(words[1]))
        measurePlay(*kf::parseInt(words[1]), words[2]);
    else if (words.size() == 2 && words[0] == "memory")
        measureMemory(words[1]);
    else
        throw std::runtime_error("usage: krenfall-bench {start PROGRAM | play MAP | memory} DATA_DIR");
}

} // namespace

int main(int argc, char** argv)
{
    try {
        measure({argv + 1, argv + argc});
    } catch (const std::runtime_error& failure) {
        kf::Log::error("{}", failure.what());
    }
    // This is 1 also when an error was logged without an exception.
    return kf::Log::errorCount() > 0;
}
