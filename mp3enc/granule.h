#pragma once

#include <array>
#include <cstdint>

// A granule is 576 samples of one channel, which are coded as 576 spectral lines.
namespace mp3enc {

constexpr int subbands = 32;
constexpr int subband_lines = 18;
constexpr int granule_size = subbands * subband_lines;

constexpr int max_channels = 2;
constexpr int max_granules = 2;

// Lines are Q32, 2^32 being a decoder's full scale. No input takes one to 2^36.
using Spectrum = std::array<std::int64_t, granule_size>;
constexpr int line_fraction_bits = 32;
constexpr int line_bits = 36;

// The quantised lines without their signs.
using Magnitudes = std::array<std::int16_t, granule_size>;

// The global gain at which a full-scale line is quantised to 1.
constexpr int unit_gain = 210;
constexpr int max_gain = 255;

// How the magnitudes are coded: three regions of pairs with a table each up to the line
// `big_values`, quadruples of 0 and 1 up to the line `count1`, and nothing but zeros from there.
struct HuffmanLayout {
    int part2_3_length = 0; // the bits that it takes
    int big_values = 0;
    int count1 = 0;
    std::array<int, 3> table_select = {};
    int region0_count = 0;
    int region1_count = 0;
    int count1table_select = 0;
};

// Scalefactors are always zero and take no bits, so all lines share the step of the global gain.
struct GranuleInfo {
    Spectrum xr = {};
    Magnitudes ix = {};
    int global_gain = unit_gain;
    HuffmanLayout layout;
};

} // namespace mp3enc
