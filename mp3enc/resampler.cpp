#include "mp3enc/resampler.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>
#include <numeric>

namespace mp3enc {
namespace {

constexpr int max_phases = 320;

float resample_ratio(int in_sample_rate, int out_sample_rate)
{
    return static_cast<float>(static_cast<double>(in_sample_rate) / out_sample_rate);
}

// The tap at `position`, from 0 to `order`, of a lowpass whose `cutoff` is 1 at half the rate.
// Every value that it keeps on the way is a float, as the filters are.
float blackman_tap(float position, float cutoff, int order)
{
    using std::numbers::pi;
    const auto angle = static_cast<float>(pi * cutoff);
    const float x = std::clamp(position / static_cast<float>(order), 0.0F, 1.0F);
    const float from_centre = x - 0.5F;
    if (std::abs(from_centre) < 1e-9F)
        return static_cast<float>(angle / pi);

    const auto window =
        static_cast<float>(0.42 - 0.5 * std::cos(pi * (2 * x)) + 0.08 * std::cos(pi * (4 * x)));
    const float phase = static_cast<float>(order) * from_centre * angle;
    return static_cast<float>(window * std::sin(phase) / (pi * order * from_centre));
}

} // namespace

bool Resampler::is_needed(int in_sample_rate, int out_sample_rate)
{
    const double ratio = resample_ratio(in_sample_rate, out_sample_rate);
    return ratio < 0.9999 || ratio > 1.0001;
}

// An even order centres the filter on an input sample, and then the bank reaches only half a sample
// on. That serves a ratio that is exactly whole, but not one that is nearly so.
Resampler::Resampler(int in_sample_rate, int out_sample_rate)
    : ratio_(resample_ratio(in_sample_rate, out_sample_rate))
    , order_(in_sample_rate % out_sample_rate == 0 ? 32 : 31)
    , phases_(std::min(out_sample_rate / std::gcd(out_sample_rate, in_sample_rate), max_phases))
{
    filters_.reserve(2 * phases_ + 1);
    for (int phase = -phases_; phase <= phases_; ++phase)
        filters_.push_back(make_filter(static_cast<float>(phase / (2.0 * phases_))));
}

Resampler::Progress Resampler::resample_block(std::span<const std::int16_t> input,
                                              std::span<std::int16_t> output)
{
    const int available = std::min(static_cast<int>(input.size()), max_block_size);
    float* const block = samples_.data() + history_size;
    std::copy_n(input.begin(), available, block);

    const int behind = order_ / 2;
    const int ahead = order_ - behind;
    Progress progress;
    for (std::int16_t& sample : output) {
        const float time = static_cast<float>(progress.produced) * ratio_ - lag_;
        const float whole = std::floor(time);
        const int centre = static_cast<int>(whole);
        progress.used = std::min(centre + ahead, available);
        if (progress.used == available)
            break;

        assert(centre - behind >= -history_size);
        sample = apply(filter_for(time - whole), block + centre - behind);
        ++progress.produced;
    }

    lag_ += static_cast<float>(progress.used) - static_cast<float>(progress.produced) * ratio_;
    std::shift_left(samples_.data(), block + progress.used, progress.used);
    return progress;
}

Resampler::Filter Resampler::make_filter(float offset) const
{
    const float cutoff = std::min(1 / ratio_, 1.0F);
    Filter filter = {};
    for (int tap = 0; tap <= order_; ++tap)
        filter[tap] = blackman_tap(static_cast<float>(tap) - offset, cutoff, order_);

    const float to_unit_gain = 1 / std::accumulate(filter.begin(), filter.end(), 0.0F);
    for (float& tap : filter)
        tap *= to_unit_gain;
    return filter;
}

const Resampler::Filter& Resampler::filter_for(float fraction) const
{
    const float offset = order_ % 2 == 0 ? fraction : fraction - 0.5F;
    const auto phases = static_cast<float>(phases_);
    return filters_[static_cast<int>(2 * phases * offset + phases + 0.5F)];
}

// The compiler may not reorder a sum of floats, so it is written as one sum for each vector lane.
std::int16_t Resampler::apply(const Filter& filter, const float* samples)
{
    std::array<float, lanes> sums = {};
    for (int tap = 0; tap < filter_size; tap += lanes) {
        for (int lane = 0; lane < lanes; ++lane)
            sums[lane] += filter[tap + lane] * samples[tap + lane];
    }
    const float sum = std::accumulate(sums.begin(), sums.end(), 0.0F);
    return static_cast<std::int16_t>(std::clamp(sum, -32768.0F, 32767.0F));
}

} // namespace mp3enc
