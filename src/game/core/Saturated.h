#pragma once

#include <cstdint>

namespace kf {

/// Coins and counts stop at the ends of their range instead of wrapping around.
constexpr int saturated(std::int64_t value)
{
    return value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : int(value);
}

constexpr int saturatedSum(int a, int b)
{
    return saturated(std::int64_t(a) + b);
}

} // namespace kf
