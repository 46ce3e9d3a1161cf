/*
 * Finds a gain for each channel of each granule so that its coded lines fit the bits the reservoir
 * grants. Stereo is first rotated in place to mid and side, then each gain is searched by
 * quantising and counting anew. The reservoir needs begin_frame first, then granule_bits and
 * adjust for each granule, and end_frame last. Searches start from the gain and step that earlier
 * ones left, so the order of granules affects the result.
 */
#include "mp3enc/quantizer.h"

#include "mp3enc/fixed_point.h"
#include "mp3enc/quantization.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <limits>
#include <span>

namespace mp3enc {
namespace {

// What the 12 bits of part2_3_length can say.
constexpr int max_granule_bits = 4095;

constexpr int impossible_bits = std::numeric_limits<int>::max();

void rotate_to_mid_side(Spectrum& left, Spectrum& right)
{
    constexpr std::int64_t sqrt_half = 11585;
    static_assert(line_bits + 1 + q14_bits < 63);

    for (int line = 0; line < granule_size; ++line) {
        // Both are taken before either channel is overwritten. Equal lines of 1000 give a mid of
        // 1414 and a side of 0.
        const std::int64_t sum = left[line] + right[line];
        const std::int64_t difference = left[line] - right[line];
        left[line] = sum * sqrt_half >> q14_bits;
        right[line] = difference * sqrt_half >> q14_bits;
    }
}

} // namespace

Quantizer::Quantizer(const Parameters& parameters, const HuffmanCoder& huffman)
    : channels_(parameters.channels)
    , huffman_(huffman)
    , reservoir_(parameters)
{
}

void Quantizer::quantize_frame(Frame& frame)
{
    frame.main_data_begin = reservoir_.begin_frame(frame.bytes);

    for (std::span rest(frame.granules); !rest.empty(); rest = rest.subspan(channels_)) {
        if (channels_ == 2)
            rotate_to_mid_side(rest[0].xr, rest[1].xr);

        // Nothing tells which of mid and side is heard more, so they get equal shares.
        const int target_bits = std::min(reservoir_.granule_bits(), max_granule_bits) / channels_;
        int used_bits = 0;
        for (int channel = 0; channel < channels_; ++channel) {
            quantize_granule(rest[channel], channel, target_bits);
            used_bits += rest[channel].layout.part2_3_length;
        }
        reservoir_.adjust(used_bits);
    }

    frame.stuffing_bits = reservoir_.end_frame();
}

void Quantizer::quantize_granule(GranuleInfo& granule, int channel, int target_bits)
{
    if (std::ranges::any_of(granule.xr, [](std::int64_t line) { return line != 0; })) {
        search_global_gain(granule, channel, target_bits);
    } else {
        // Silence skips the search, so the channel's next one starts from the gain that the last
        // sound left.
        granule.ix = {};
        granule.global_gain = unit_gain;
        granule.layout = {};
    }
}

// Walks towards the target until it has been crossed, then halves the step down to 1.
void Quantizer::search_global_gain(GranuleInfo& granule, int channel, int target_bits)
{
    const CompressedSpectrum spectrum(granule.xr);
    const auto count_bits_at = [&](int gain) {
        granule.global_gain = gain;
        // On failure the lines and layout of an earlier gain stay in place, so the search must not
        // end here.
        if (!spectrum.quantize_lines(gain, granule.ix))
            return impossible_bits;
        granule.layout = huffman_.count_granule_bits(granule.ix);
        return granule.layout.part2_3_length;
    };

    int gain = last_global_gain_[channel];
    int bits = count_bits_at(gain);
    int last_direction = 0;
    bool crossed = false;
    // From 180 in steps of 4, with too many bits at 180 and 184 and too few at 188, the step
    // halves to 2 and tries 186. If that takes too many, it halves to 1 and the walk ends at 187.
    for (int step = gain_step_; step > 1 && bits != target_bits;) {
        const int direction = bits > target_bits ? 1 : -1;
        crossed = crossed || direction == -last_direction;
        last_direction = direction;
        if (crossed)
            step /= 2;

        gain += direction * step;
        if (gain < 0 || gain > max_gain)
            break;
        bits = count_bits_at(gain);
    }
    gain_step_ = std::abs(gain - last_global_gain_[channel]) >= 4 ? 4 : 2;
    // After the break, gain is out of range, while granule.global_gain is still the last one
    // tried.
    last_global_gain_[channel] = granule.global_gain;

    // At the highest gain every line is 0, which takes no bits.
    while (bits > target_bits) {
        assert(granule.global_gain < max_gain);
        // The walk can end on the side with too many bits, and impossible_bits counts as too many
        // as well.
        bits = count_bits_at(granule.global_gain + 1);
    }
}

} // namespace mp3enc
