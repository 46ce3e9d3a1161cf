#include "app/simple_processor.h"

#include "audio/samples.h"
#include "base/byte_order.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <tuple>
#include <utility>

namespace {

using SampleLimits = std::numeric_limits<std::int16_t>;

int sum_of_channels(const std::uint8_t* frame, int channels, int width)
{
    int sum = 0;
    for (int channel = 0; channel < channels; ++channel)
        sum += audio::load_sample(frame + channel * width, width);
    return sum;
}

// The usual mix, of one or two channels of 16 bits, in a loop that vectorises. Its sums stay within
// 2^16 and the multiplier within 2^31, so the products stay within 2^47, where a double holds every
// integer and rounds a quotient of two correctly. A quotient that is not whole then lies at least
// 1/divisor from a whole number, further than that rounding moves it, so truncating it gives what
// integer division would. Returns the lowest and the highest sum, each with 0.
template <int Channels>
std::pair<int, int> mix_16_bit(const std::uint8_t* in, std::uint8_t* out, int frames,
                               std::int64_t multiplier, std::int64_t divisor)
{
    const double numerator = static_cast<double>(multiplier);
    const double denominator = static_cast<double>(divisor);
    int lowest = 0;
    int highest = 0;
    for (int i = 0; i < frames; ++i) {
        int sum = 0;
        for (int channel = 0; channel < Channels; ++channel)
            sum += liba::load_little_endian<std::int16_t>(in + (i * Channels + channel) * 2);
        lowest = std::min(lowest, sum);
        highest = std::max(highest, sum);
        const double quotient =
            std::clamp(numerator * sum / denominator, double{SampleLimits::min()},
                       double{SampleLimits::max()});
        liba::store_little_endian(out + i * 2, static_cast<std::int16_t>(quotient));
    }
    return {lowest, highest};
}

} // namespace

audio::PCMData SimpleProcessor::process(const audio::PCMData& input)
{
    const int frames = input.frame_count();
    const int channels = input.channels;
    const int width = input.bytes_per_sample();
    if (frames == 0)
        return input;

    // One division does for the gain and the mix: truncating twice would give the same.
    const Fraction gain = gain_.denominator != 0 ? gain_ : Fraction{1, 1};
    const std::int64_t multiplier = gain.numerator;
    const std::int64_t divisor = std::int64_t{gain.denominator} * channels;

    liba::SharedBuffer mix(frames * 2);
    const std::uint8_t* const in = input.data.data();
    std::uint8_t* const out = mix.writable_data();
    int lowest = 0;
    int highest = 0;
    if (width == 2 && channels <= 2) {
        std::tie(lowest, highest) = channels == 1
                                        ? mix_16_bit<1>(in, out, frames, multiplier, divisor)
                                        : mix_16_bit<2>(in, out, frames, multiplier, divisor);
    } else {
        for (int i = 0; i < frames; ++i) {
            const int sum = sum_of_channels(in + i * channels * width, channels, width);
            lowest = std::min(lowest, sum);
            highest = std::max(highest, sum);
            liba::store_little_endian(out + i * 2, audio::clamp_sample(multiplier * sum / divisor));
        }
    }
    note_peak(highest, channels);
    note_peak(lowest, channels);
    return {mix, 1, 16, input.sample_rate};
}

Fraction SimpleProcessor::peak() const
{
    const liba::ScopedLock lock(mutex());
    return peak_;
}

void SimpleProcessor::set_gain(Fraction gain)
{
    const liba::ScopedLock lock(mutex());
    gain_ = gain;
}

void SimpleProcessor::note_peak(int sum, int channels)
{
    const Fraction level = {sum, channels * (sum < 0 ? SampleLimits::min() : SampleLimits::max())};
    if (fraction_greater(level, peak_))
        peak_ = level;
}
