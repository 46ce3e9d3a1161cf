#pragma once

// Single PCM samples, as the stages that mix, narrow or decode them read and store them.

#include "base/byte_order.h"

#include <algorithm>
#include <cstdint>

namespace audio {

// A sample of `width` bytes, as a 16-bit one. 8-bit samples are unsigned with 128 as silence; a
// wider sample loses its low bits.
constexpr std::int16_t load_sample(const std::uint8_t* sample, int width)
{
    if (width == 1)
        return static_cast<std::int16_t>((*sample - 128) * 256);
    return liba::load_little_endian<std::int16_t>(sample + width - 2);
}

constexpr std::int16_t clamp_sample(std::int64_t value)
{
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(value, INT16_MIN, INT16_MAX));
}

} // namespace audio
