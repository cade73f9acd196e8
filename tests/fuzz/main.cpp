/*
 * Feeds libFuzzer's inputs one after another to a single game that outlives them, so state carries
 * over between inputs, and aborts once an error is logged.
 */
#include "engine/platform/Log.h"
#include "fuzz/Targets.h"
#include "playtest/Playtest.h"
#include "support/TempFolder.h"

/// libFuzzer's way in. KRENFALL_FUZZ names the target.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    using namespace kf;
    static const fuzz::Target target = fuzz::target(std::getenv("KRENFALL_FUZZ"));
    static const TempFolder folder;
    static playtest::Playtest game({.dataFolder = folder.path});
    target(game.host, {data, size});
    if (Log::errorCount() > 0)
        std::abort();
    return 0;
}
