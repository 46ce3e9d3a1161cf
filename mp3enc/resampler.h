#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace mp3enc {

// Converts one channel from one sample rate to another: a Blackman-windowed sinc, with a filter
// made beforehand for each fraction of a sample by which an output can lie between two inputs.
class Resampler {
public:
    struct Progress {
        int used = 0;
        int produced = 0;
    };

    // Rates within a ten-thousandth of each other pass for equal.
    static bool is_needed(int in_sample_rate, int out_sample_rate);

    Resampler(int in_sample_rate, int out_sample_rate);

    // Stops when `output` is full or the input runs out. What was not used must be offered again.
    Progress resample_block(std::span<const std::int16_t> input, std::span<std::int16_t> output);

private:
    // A filter has 32 or 33 taps. Zeros fill it up to a whole number of vectors.
    static constexpr int lanes = 4;
    static constexpr int filter_size = 36;
    static constexpr int history_size = 33;
    static constexpr int max_block_size = 1152;
    using Filter = std::array<float, filter_size>;

    Filter make_filter(float offset) const;
    const Filter& filter_for(float fraction) const;
    static std::int16_t apply(const Filter& filter, const float* samples);

    float ratio_; // input samples for each output sample
    int order_;
    int phases_;
    std::vector<Filter> filters_;

    // How far the next output lies before the next input, in input samples.
    float lag_ = 0;

    // The last samples used, the block in hand, and room for a filter's zeros to hang over.
    std::array<float, history_size + max_block_size + lanes> samples_ = {};
};

} // namespace mp3enc
