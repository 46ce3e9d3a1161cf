#pragma once

#include "mp3enc/analysis_window.h"
#include "mp3enc/granule.h"

#include <array>
#include <cstdint>
#include <span>

namespace mp3enc {

// The hybrid filterbank of one channel: a polyphase analysis into 32 subbands, then an MDCT of each
// into 18 lines. Blocks are always long.
class Filterbank {
public:
    // The window moves over a granule in 18 steps of 32 samples.
    static constexpr int input_size = granule_size - subbands + analysis_window_size;

    // Subbands from `lowpass_band` on are left out.
    explicit Filterbank(int lowpass_band);

    // The input of each granule begins 576 samples after that of the one before.
    void analyse(std::span<const std::int16_t, input_size> samples, Spectrum& lines);

private:
    using SubbandSamples = std::array<std::int64_t, subband_lines>;

    int lowpass_band_;

    // The MDCT overlaps each granule with the one before.
    std::array<SubbandSamples, subbands> previous_ = {};
};

} // namespace mp3enc
