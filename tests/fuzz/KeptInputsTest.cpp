/*
 * Replays the stored inputs of a fuzz target, file by file, against one launched game and stops at
 * the first that logs an error.
 */
#include "engine/assets/Files.h"
#include "fuzz/Targets.h"
#include "support/GameTest.h"

namespace kf {

namespace {

class KeptInputs : public GameTest, public testing::WithParamInterface<std::string> { };

TEST_P(KeptInputs, DoNoHarm)
{
    launch();
    for (const auto& file : std::filesystem::directory_iterator(KRENFALL_FUZZ_INPUTS "/" + GetParam())) {
        SCOPED_TRACE(file.path());
        const Bytes input = Files::read(file.path()).value();
        fuzz::target(GetParam())(game->host, std::string(input.begin(), input.end()));
        ASSERT_EQ(Log::errorCount(), 0);
    }
}

// Each value names an input folder, a target and the test's suffix at once.
INSTANTIATE_TEST_SUITE_P(Targets, KeptInputs, testing::Values("list", "reply", "messages"),
                         [](const auto& target) { return target.param; });

} // namespace

} // namespace kf
