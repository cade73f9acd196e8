#pragma once

#include <gtest/gtest.h>

namespace kf {

/// Puts the process-wide state back as a new process has it. Each program defines it for the layers that it tests.
void resetProcess();

/// Gives each test of a program the process-wide state of a new process, so that the tests can run in one process, in
/// any order.
class FreshProcess : public testing::EmptyTestEventListener {
public:
    /// For a variable at namespace scope, so that it is done before the tests run.
    static bool beforeEachTest()
    {
        testing::UnitTest::GetInstance()->listeners().Append(new FreshProcess);
        return true;
    }

private:
    void OnTestStart(const testing::TestInfo&) override { resetProcess(); }
};

} // namespace kf
