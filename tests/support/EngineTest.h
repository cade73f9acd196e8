#pragma once

#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace kf {

/// Runs the real engine, without a window, at 60 frames a second. Any error in the log that the test did not announce
/// fails it.
class EngineTest : public testing::Test {
protected:
    static constexpr float frameTime = 1.f / 60;

    ~EngineTest() override
    {
        Engine::shutDown();
        EXPECT_EQ(Log::errorCount() - errorsBefore, expectedErrors) << "errors in the log";
    }

    void expectErrors(int count) { expectedErrors += count; }

    virtual void runFrame() { Engine::frame(frameTime); }

    void frames(int count)
    {
        for (int i = 0; i < count; ++i)
            runFrame();
    }

    void seconds(float duration) { frames(int(std::lround(duration / frameTime))); }

    /// Tells whether `condition` came true within the time.
    bool runUntil(const std::function<bool()>& condition, float limitSeconds = 10)
    {
        for (float waited = 0; !condition(); waited += frameTime) {
            if (waited >= limitSeconds)
                return false;
            runFrame();
        }
        return true;
    }

    /// Builds objects as a scene does: whole, before any component is called.
    static void build(const std::function<void()>& builder) { World::build(builder); }

private:
    int errorsBefore = Log::errorCount();
    int expectedErrors = 0;
};

} // namespace kf
