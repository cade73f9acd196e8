#pragma once

#include <bit>
#include <cstdint>

namespace kf {

/// A 32-bit value held at an offset, so that a memory scanner does not find the number that the screen shows.
template <class T>
class Masked {
public:
    Masked(T value = 0) : bits(std::bit_cast<std::uint32_t>(value) + offset) { }
    operator T() const { return std::bit_cast<T>(bits - offset); }

private:
    static constexpr std::uint32_t offset = 0x4b72656e;
    std::uint32_t bits;
};

} // namespace kf
