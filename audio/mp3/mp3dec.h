#pragma once

// Drives libmad one frame at a time, and turns its fixed-point samples into 16-bit ones.

#include "base/nocopy.h"

#include <mad.h>

#include <cstdint>
#include <span>

namespace mp3dec {

// What libmad carries from frame to frame: the bit reservoir and the filters' memory.
struct State : liba::Nocopy {
    State();
    ~State();

    mad_stream stream{};
    mad_frame frame{};
    mad_synth synth{};
};

// Decodes the frame that `bytes` begins with into interleaved samples. False when it does not
// decode, or does not give as many samples as `out` takes.
bool decode_frame(State& state, std::span<const std::uint8_t> bytes, std::span<std::int16_t> out);

// Clips a sample and cuts it to 16 bits. The bits that are cut off go into `error`, and from there
// into the next sample.
std::int16_t dither(mad_fixed_t sample, mad_fixed_t& error);

} // namespace mp3dec
