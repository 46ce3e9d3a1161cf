#include "mp3enc/frame_buffer.h"

#include <algorithm>
#include <cassert>

namespace mp3enc {
namespace {

// The silence before the first sample. It covers the filterbank's window, which can therefore
// start from a history of zeros.
constexpr int lead_in = 528;

// A frame is coded when this many samples follow it.
constexpr int look_ahead = 862;

// The stream outlasts the input by the coding delay of a granule and by two granules more.
constexpr int tail = 3 * granule_size;

Resampler::Progress copy_block(std::span<const std::int16_t> input, std::span<std::int16_t> output)
{
    const auto count = static_cast<int>(std::min(input.size(), output.size()));
    std::copy_n(input.begin(), count, output.begin());
    return {.used = count, .produced = count};
}

} // namespace

FrameBuffer::FrameBuffer(const Parameters& parameters)
    : frame_size_(parameters.frame_size)
    , frame_threshold_(frame_size_ + look_ahead)
    , fill_(lead_in)
    , channels_(parameters.channels)
{
    for (Channel& channel : channels_) {
        channel.samples.resize(frame_threshold_ + frame_size_);
        if (Resampler::is_needed(parameters.in_sample_rate, parameters.out_sample_rate))
            channel.resampler.emplace(parameters.in_sample_rate, parameters.out_sample_rate);
    }
}

int FrameBuffer::fill(const ChannelSamples& input)
{
    assert(!has_frame());

    // The channels keep the same time, so they all make the same progress.
    Resampler::Progress progress;
    for (std::size_t index = 0; index < channels_.size(); ++index) {
        auto& [samples, resampler] = channels_[index];
        const auto room = std::span(samples).subspan(fill_, frame_size_);
        progress = resampler ? resampler->resample_block(input[index], room)
                             : copy_block(input[index], room);
    }
    fill_ += progress.produced;
    return progress.used;
}

ChannelSamples FrameBuffer::samples() const
{
    ChannelSamples held;
    for (std::size_t index = 0; index < channels_.size(); ++index)
        held[index] = std::span(channels_[index].samples).first(fill_);
    return held;
}

void FrameBuffer::drop_frame()
{
    for (Channel& channel : channels_)
        std::shift_left(channel.samples.begin(), channel.samples.begin() + fill_, frame_size_);
    fill_ -= frame_size_;
}

int FrameBuffer::frames_owed() const
{
    const int samples_to_encode = fill_ - lead_in + tail;
    return (samples_to_encode + frame_size_ - 1) / frame_size_;
}

} // namespace mp3enc
