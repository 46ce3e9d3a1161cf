#pragma once

#include "mp3enc/granule.h"

#include <array>
#include <cstdint>

// A line x is quantised to |x|^0.75 * 2^((210 - gain) * 3/16) + 0.4054, rounded down. The power is
// taken once for a granule, and the rest for each gain that is tried.
namespace mp3enc {

// |x|^0.75 in Q32 of a Q32 magnitude, which counts as full scale at most. It follows the chords
// between the powers of 4, so it is up to 4 % low.
std::int64_t pow_three_quarters(std::uint64_t magnitude);

// The lines of a granule to the power of 0.75.
class CompressedSpectrum {
public:
    explicit CompressedSpectrum(const Spectrum& lines);

    // False, with `ix` untouched, when a magnitude would be too large for every Huffman table.
    bool quantize_lines(int global_gain, Magnitudes& ix) const;

private:
    std::array<std::int64_t, granule_size> xrpow_;
    std::int64_t peak_ = 0;
};

} // namespace mp3enc
