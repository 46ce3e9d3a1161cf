#include "mp3enc/frame_encoder.h"

#include "mp3enc/sample_rates.h"

#include <cstdlib>

namespace mp3enc {
namespace {

// The exact length of a frame: whole bytes, and a remainder in parts of the sample rate.
std::div_t exact_frame_bytes(const Parameters& stream)
{
    return std::div(stream.frame_size / 8 * 1000 * stream.bitrate_kbps, stream.out_sample_rate);
}

} // namespace

// The lag starts at one frame's remainder, so that the first frame is never padded.
FrameEncoder::FrameEncoder(const Parameters& parameters)
    : parameters_(parameters)
    , huffman_(nearest_sample_rate(parameters.out_sample_rate).bands)
    , filterbanks_(parameters.channels, Filterbank(parameters.lowpass_band))
    , quantizer_(parameters, huffman_)
    , bit_stream_(parameters, huffman_)
    , frame_(parameters)
    , slot_lag_(exact_frame_bytes(parameters).rem)
{
}

std::span<const std::uint8_t> FrameEncoder::encode_frame(const ChannelSamples& samples)
{
    choose_frame_length();

    auto granule = frame_.granules.begin();
    for (int start = 0; start < parameters_.frame_size; start += granule_size) {
        for (int channel = 0; channel < parameters_.channels; ++channel, ++granule) {
            const auto input = samples[channel].subspan(start).first<Filterbank::input_size>();
            filterbanks_[channel].analyse(input, granule->xr);
        }
    }

    quantizer_.quantize_frame(frame_);
    return bit_stream_.format_frame(frame_);
}

void FrameEncoder::choose_frame_length()
{
    const std::div_t exact = exact_frame_bytes(parameters_);
    slot_lag_ -= exact.rem;
    frame_.padded = slot_lag_ < 0;
    frame_.bytes = exact.quot;
    if (frame_.padded) {
        slot_lag_ += parameters_.out_sample_rate;
        ++frame_.bytes;
    }
}

} // namespace mp3enc
