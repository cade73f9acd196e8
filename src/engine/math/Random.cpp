/*
 * Turns a 64-bit state into numbers by integer mixing, with one draw for each value asked for.
 */
#include "engine/math/Random.h"

namespace kf {

std::uint32_t RandomStream::next()
{
    // SplitMix64.
    std::uint64_t z = state += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return std::uint32_t((z ^ (z >> 31)) >> 32);
}

float RandomStream::value()
{
    // A float holds 24 bits exactly, so the largest result stays below 1.
    return float(next() >> 8) / (1 << 24);
}

float RandomStream::real(float from, float to)
{
    constexpr float largest = (1 << 24) - 1;
    return from + (to - from) * (float(next() >> 8) / largest);
}

int RandomStream::integer(int from, int to)
{
    const std::int64_t span = std::int64_t(to) - from;
    // The high half of the product scales the draw without division: a span of 10 and a draw of
    // 2^31 give 5.
    const auto steps = std::int64_t(std::uint64_t(span < 0 ? -span : span) * next() >> 32);
    return int(span < 0 ? from - steps : from + steps);
}

RandomStream& Random::stream()
{
    static RandomStream shared;
    return shared;
}

} // namespace kf
