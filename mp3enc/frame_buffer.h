#pragma once

#include "mp3enc/granule.h"
#include "mp3enc/parameters.h"
#include "mp3enc/resampler.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace mp3enc {

// A run of samples for each channel. The second is not read in mono.
using ChannelSamples = std::array<std::span<const std::int16_t>, max_channels>;

// Gathers the input, at the output's sample rate, until there is enough of it to code a frame.
class FrameBuffer {
public:
    explicit FrameBuffer(const Parameters& parameters);

    // Appends at most a frame of samples and returns how many of `input` that took.
    int fill(const ChannelSamples& input);

    bool has_frame() const { return fill_ >= frame_threshold_; }

    // The samples held. Those of a frame are followed by the ones that the filterbank looks at.
    ChannelSamples samples() const;
    void drop_frame();

    // The frames that it takes for all input so far to come out of a decoder.
    int frames_owed() const;

private:
    struct Channel {
        std::vector<std::int16_t> samples;
        std::optional<Resampler> resampler;
    };

    int frame_size_;
    int frame_threshold_;
    int fill_;
    std::vector<Channel> channels_;
};

} // namespace mp3enc
