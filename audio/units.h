#pragma once

// What the readers share in counting their units. A header may claim any size or rate, so the sums
// are done in wider types and narrowed here.

#include "audio/pipeline.h"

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

inline double quotient_or_zero(double dividend, double divisor)
{
    return divisor == 0 ? 0 : dividend / divisor;
}

// Reads `count` of the provider's units, at most `step` at a time, and pushes each payload on.
// `count_in` tells how many a payload holds. False when the provider runs dry first.
template <typename T, typename Counter>
bool push_in_steps(Provider<T>& provider, int count, int step, Counter count_in)
{
    while (count > 0) {
        const T payload = provider.read(std::min(count, step));
        if (payload.data.empty())
            return false;
        provider.push(payload);
        count -= count_in(payload);
    }
    return true;
}

} // namespace audio
