#pragma once

#include <algorithm>
#include <chrono>
#include <numeric>
#include <utility>
#include <vector>

namespace kf::bench {

/// Times stretches that follow each other without a gap, in milliseconds of the wall clock.
class Stopwatch {
public:
    /// Ends one stretch and begins the next.
    double lap()
    {
        const auto previous = std::exchange(last, Clock::now());
        return laps.emplace_back(std::chrono::duration<double, std::milli>(last - previous).count());
    }

    double total() const { return std::reduce(laps.begin(), laps.end()); }
    double longest() const { return std::ranges::max(laps); }
    double lapsPerSecond() const { return double(laps.size()) * 1000 / total(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point last = Clock::now();
    std::vector<double> laps;
};

} // namespace kf::bench
