#pragma once

#include "audio/pipeline.h"

#include <algorithm>

namespace audio {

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
