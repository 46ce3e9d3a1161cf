#pragma once

// What the readers share in counting their units. A header may claim any size or rate, so the sums
// are done in wider types and narrowed here.

#include <algorithm>
#include <limits>

namespace audio {

// Truncates toward zero. What lies outside the range of an int becomes its nearer end.
inline int saturate(double value)
{
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    return static_cast<int>(value >= highest ? highest : value > lowest ? value : lowest);
}

// A count that a library answers in a wider type, and below zero when it does not know.
template <typename Count>
int saturate_count(Count count)
{
    return std::max(saturate(static_cast<double>(count)), 0);
}

inline double quotient_or_zero(double dividend, double divisor)
{
    return divisor == 0 ? 0 : dividend / divisor;
}

} // namespace audio
