#pragma once

#include <cstdint>
#include <iterator>

namespace kf {

/// A stream of random numbers that is the same on every machine for the same seed. Ranges accept reversed bounds.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) : state(seed) { }

    /// From 0 up to, but not including, 1.
    float value();
    /// Between the two bounds, both included.
    float real(float from, float to);
    /// From `from` up to (or down to), but not including, `to`; `from` when they are equal.
    int integer(int from, int to);
    /// One element of a list that is not empty.
    template <class List>
    decltype(auto) pick(const List& list)
    {
        return std::begin(list)[integer(0, int(std::size(list)))];
    }

private:
    std::uint32_t next();

    std::uint64_t state;
};

/// The stream that play draws from. Anything that runs only when there is a screen must use a stream of its own.
namespace Random {
RandomStream& stream();
inline void seed(std::uint64_t seed)
{
    stream() = RandomStream(seed);
}
inline float value()
{
    return stream().value();
}
inline float real(float from, float to)
{
    return stream().real(from, to);
}
inline int integer(int from, int to)
{
    return stream().integer(from, to);
}
template <class List>
decltype(auto) pick(const List& list)
{
    return stream().pick(list);
}
} // namespace Random

} // namespace kf
