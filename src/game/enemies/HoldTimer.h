#pragma once

namespace kf {

/// Times a step of random length, such as holding a position.
struct HoldTimer {
    /// 0 while it is not running.
    float starTime = 0;
    float TIMELONG = 5.5f;

    void start(float shortest, float longest);
    void stop() { starTime = 0; }
    /// Starts it if it is not running. True, and stopped, once the time is over.
    bool runsOut(float shortest, float longest);
};

} // namespace kf
